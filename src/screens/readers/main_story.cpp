/*
 * Reads one chapter, handed over as a MainForm record that Load, the title animation and the way
 * back to Home all use. Load sets the title and the still, gathers the chapter's story texts by
 * page number and builds the pages under _pagesRoot. When the page appears, the title animation
 * opens over it. Taps then turn the pages, and the next button presents Home with the same record.
 */
#include "screens/readers/main_story.h"

#include <map>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "framework/modal_view_controller.h"
#include "master/main_story_form.h"
#include "screens/common/master/database_records.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/common/utility/still_share.h"
#include "screens/common/views/still_page.h"
#include "screens/home/home.h"
#include "screens/readers/main_story_start_animation.h"
#include "screens/readers/reader_sounds.h"
#include "state/game_data.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::MainForm;
using Kiln::Entities::Forms::MainStoryForm;

void MainStory::Bind(Engine::ClassBuilder<MainStory>& c) {
    c.Base<Base>()
        .Inject("_resourceManager", &MainStory::_resourceManager)
        .Inject("_masterManager", &MainStory::_masterManager)
        .Inject("_twitter", &MainStory::_twitter)
        .Field("_title", &MainStory::_title)
        .Field("_image", &MainStory::_image)
        .Field("_pages", &MainStory::_pages)
        .Field("_pagesRoot", &MainStory::_pagesRoot)
        .Handler("OnClickNext", &MainStory::OnClickNext)
        .Handler("OnClickShare", &MainStory::OnClickShare)
        .PrefabPath("Prefabs/Main/MainStoryController");
}

void MainStory::OnLoad(Completion completion) {
    _mainForm = ControllerParameter()->GetShared<MainForm>(ParameterKey::MainForm);
    // The methods below read _mainForm without a check, so a page without a chapter must fail
    // here.
    if (!_mainForm) {
        Engine::Log::Error("MainStory: opened without a chapter");
        completion(false);
        return;
    }
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> MainStory::Load(Completion completion) {
    _title->text = _mainForm->Title.value_or("");
    const auto still = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::ImageHelper::MainPath(_mainForm->id));
    // The result is not tested: a still that does not load leaves the image without a sprite, and
    // the chapter can still be read.
    _image->sprite = still;
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    // The map orders the pages by number whatever their order in the database: records for pages
    // 2, 1 and 3 are read as 1, 2, 3. If two records of the chapter share a number, the later one
    // wins.
    std::map<int, std::string> stories;
    if (database && master) {
        for (const auto& page :
             Kiln::Master::RecordsInDatabaseOrder<MainStoryForm>(*database, *master)) {
            if (page->Main == _mainForm->id)
                stories[page->Page] = page->Story.value_or("");
        }
    }
    // A chapter without pages is only logged. The load still succeeds, so the reader can go on
    // with the next button.
    if (stories.empty())
        Engine::Log::Warning(
            fmt::format("MainStory: chapter {} has no story pages", _mainForm->id));
    auto& root = *_pagesRoot;
    // Awaited before completion, so the pages exist by the time the load is reported as done.
    co_await Kiln::Views::StillPage::Create(std::move(stories), root);
    completion(true);
}

void MainStory::OnWillAppear() {
    auto parameters = ParameterDictionary::New();
    // The animation refuses to load without this record, from which it takes its title.
    parameters->Set(MainStoryStartAnimation::ParameterKey::MainForm, _mainForm);
    ModalViewController::ShowModal<MainStoryStartAnimation>(nullptr, nullptr, parameters);
    // Done here rather than in Load, once the pages have been created.
    _pages->Resize();
    Base::OnWillAppear();
}

void MainStory::OnPointerClick(Engine::PointerEventData&) {
    auto* pages = _pages.Get();
    if (pages && pages->TurnForward())
        Kiln::Services::GameSound::PlayEffectAlways(ReaderSounds::ChangePage);
}

void MainStory::OnClickNext() {
    auto parameters = ParameterDictionary::New();
    // Stored under Home's own key, where Home looks for the chapter the reader comes back from.
    parameters->Set(Home::ParameterKey::MainForm, _mainForm);
    PresentViewController<Home>(false, parameters);
}

void MainStory::OnClickShare() {
    auto* manager = _twitter.Get();
    const auto* title = _title.Get();
    const auto* image = _image.Get();
    // The manager and the image are required, while a missing title label only means an empty
    // title in the share.
    if (!manager || !image) {
        Engine::Log::Warning("MainStory: nothing to share with (no share manager or no still)");
        return;
    }
    Kiln::Utility::StillShare::ShareStoryStill(*manager, title ? title->text.Get() : std::string(),
                                               *image);
}

}  // namespace Kiln::Controllers::Main
