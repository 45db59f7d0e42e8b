/*
 * Shows a single still, either a chapter's or a digest's, with its title, its story pages and a
 * share button. OnLoad takes the record from the controller parameters and starts a coroutine that
 * sets the title, waits for the picture, collects the stories from the master database and builds
 * the pages before it reports completion. The IsMain parameter decides how the record is read, so
 * the two must agree or the viewer refuses to open. Whether the sub-title object is active later
 * tells the share button which kind of still is on show.
 */
#include "screens/archive/still.h"

#include <map>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "master/character_form.h"
#include "master/digest_form.h"
#include "master/digest_story_form.h"
#include "master/main_form.h"
#include "master/main_story_form.h"
#include "screens/common/master/database_records.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/common/utility/still_share.h"
#include "screens/common/views/still_page.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::DigestForm;
using Kiln::Entities::Forms::DigestStoryForm;
using Kiln::Entities::Forms::Form;
using Kiln::Entities::Forms::MainForm;
using Kiln::Entities::Forms::MainStoryForm;

namespace {

// The record under "Form", whether the opener stored it as the base or as its own type.
std::shared_ptr<const Form> FormOf(const ParameterDictionary& parameters) {
    // The lookup under the base type comes first because the result screen stores its digest as a
    // plain Form. The other two cover openers that stored the concrete type. Null means that none
    // of the three found a record.
    if (auto form = parameters.GetShared<Form>(Still::ParameterKey::Form))
        return form;
    if (auto chapter = parameters.GetShared<MainForm>(Still::ParameterKey::Form))
        return chapter;
    return parameters.GetShared<DigestForm>(Still::ParameterKey::Form);
}

// Page number to text of every story record of one still, in database order.
template <class Story, class Link>
std::map<int, std::string> StoriesOf(const Kiln::Databases::Database& database,
                                     const Kiln::Master::MasterManager& master, Link Story::*link,
                                     int32_t owner) {
    // The map sorts pages by number whatever the record order, and of two records for the same
    // page the later one wins. Records for pages 2, 1, 2 give keys 1 and 2, with page 2 holding
    // the third record's text. A record without a story still yields a page, with empty text.
    std::map<int, std::string> stories;
    for (const auto& page : Kiln::Master::RecordsInDatabaseOrder<Story>(database, master)) {
        if (page.get()->*link == owner)
            stories[page->Page] = page->Story.value_or("");
    }
    return stories;
}

}  // namespace

// The strings must match the names used in the prefab at the path below. Inject entries are the
// shared services, Field entries the widgets of the layout.
void Still::Bind(Engine::ClassBuilder<Still>& c) {
    c.Base<ModalViewController>()
        .Inject("_resourceManager", &Still::_resourceManager)
        .Inject("_masterManager", &Still::_masterManager)
        .Inject("_twitter", &Still::_twitter)
        .Field("_title", &Still::_title)
        .Field("_subTitle", &Still::_subTitle)
        .Field("_image", &Still::_image)
        .Field("_pages", &Still::_pages)
        .Field("_pagesRoot", &Still::_pagesRoot)
        .Handler("OnClickShare", &Still::OnClickShare)
        .PrefabPath("Prefabs/Main/StillController");
}

// Completion is called with false on failure, so the opener gets an answer on this path too. The
// routine is started to run while disabled, since the viewer is still loading and not yet on show.
void Still::OnLoad(Completion completion) {
    auto form = FormOf(*ControllerParameter());
    if (!form) {
        Engine::Log::Error("Still: opened without a MainForm or a DigestForm under \"Form\"");
        completion(false);
        return;
    }
    // A missing IsMain counts as false, which means a digest. A MainForm passed without it is
    // therefore rejected in Load, because the cast to DigestForm gives null.
    _isMain = ControllerParameter()->GetBool(ParameterKey::IsMain).value_or(false);
    StartRoutine(Load(std::move(form), std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> Still::Load(std::shared_ptr<const Form> form, Completion completion) {
    // Plain statements only: GCC 12 mishandles temporaries that live across a co_await.
    std::shared_ptr<const MainForm> chapter;
    // From here on exactly one of chapter and digest is set, and the code below uses the non-null
    // one as the marker of the kind.
    std::shared_ptr<const DigestForm> digest;
    if (_isMain)
        chapter = std::dynamic_pointer_cast<const MainForm>(form);
    else
        digest = std::dynamic_pointer_cast<const DigestForm>(form);
    if (!chapter && !digest) {
        Engine::Log::Error(std::string("Still: \"Form\" is not a ") +
                           (_isMain ? "MainForm" : "DigestForm") + " record");
        completion(false);
        co_return;
    }
    std::string picturePath;
    if (chapter) {
        ShowTitle(*chapter);
        picturePath = Kiln::Utility::ImageHelper::MainPath(chapter->id);
    } else {
        ShowSubTitle(*digest);
        picturePath = Kiln::Utility::ImageHelper::DigestPath(digest->id);
    }
    // The title is already set when the wait begins. The load task is held in a named local and
    // awaited in its own statement, for the reason given at the top of this method.
    auto load = Kiln::Utility::PictureLoader::LoadAsync(std::move(picturePath));
    const auto picture = co_await load;
    _image->sprite = picture;

    // Besides returning the pages, this call fills in _characterName for a digest, which sharing
    // needs later.
    std::map<int, std::string> stories = Stories(chapter, digest);
    // A still without its story still opens, with the picture and the title.
    if (stories.empty())
        Engine::Log::Warning(fmt::format("Still: {} {} has no story pages",
                                         chapter ? "chapter" : "digest", form->id));
    auto& root = *_pagesRoot;
    // The map is moved into the page builder, so the check for missing stories has to come before
    // this line. Completion is reported after the pages exist, so the viewer does not open with
    // them half built.
    auto create = Kiln::Views::StillPage::Create(std::move(stories), root);
    co_await create;
    completion(true);
}

void Still::ShowTitle(const MainForm& chapter) {
    _title->text = chapter.Title.value_or("");
}

// Activating the object matters beyond the display: OnClickShare takes an active sub-title to mean
// that a digest is shown. ShowTitle leaves it alone, so for a chapter it stays as the layout has
// it.
void Still::ShowSubTitle(const DigestForm& digest) {
    auto& subTitle = *_subTitle;
    subTitle.text = digest.Title.value_or("");
    subTitle.Owner().SetActive(true);
}

std::map<int, std::string> Still::Stories(const std::shared_ptr<const MainForm>& chapter,
                                          const std::shared_ptr<const DigestForm>& digest) {
    // Either manager may be gone, and the database may fail to load. Each case gives an empty map,
    // which Load treats as a still without a story and not as an error.
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    if (!database || !master)
        return {};
    if (chapter)
        return StoriesOf<MainStoryForm>(*database, *master, &MainStoryForm::Main, chapter->id);
    // Load has made sure that digest is set when chapter is null, so it is dereferenced without a
    // check. An unknown character or one without a name leaves _characterName empty.
    const auto character = master->Get<int32_t, CharacterForm>(digest->Character);
    _characterName = character ? character->Name.value_or("") : "";
    return StoriesOf<DigestStoryForm>(*database, *master, &DigestStoryForm::Digest, digest->id);
}

// The pages are resized before the base class carries on with the appearance. _pages is used
// unchecked here, so the layout must supply it.
void Still::OnWillAppear() {
    _pages->Resize();
    ModalViewController::OnWillAppear();
}

void Still::OnPointerClick(Engine::PointerEventData&) {
    auto* pages = _pages.Get();
    // The sound follows the result of TurnForward, so a tap that turns no page is silent.
    if (pages && pages->TurnForward())
        Kiln::Services::GameSound::PlayEffectAlways(ChangePageSound);
}

void Still::OnClickShare() {
    auto* manager = _twitter.Get();
    const auto* image = _image.Get();
    if (!manager || !image) {
        Engine::Log::Error("Still: no share manager or no still; nothing is shared");
        return;
    }
    // A digest is shared with its title and character name, a chapter with its title alone. The
    // digest branch returns early so that one tap shares one still.
    const auto* subTitle = _subTitle.Get();
    if (subTitle && subTitle->Owner().ActiveSelf()) {
        Kiln::Utility::StillShare::ShareDigestStill(*manager, subTitle->text.Get(), _characterName,
                                                    *image);
        return;
    }
    const auto* title = _title.Get();
    // A missing title label does not stop the sharing; an empty title is passed instead.
    Kiln::Utility::StillShare::ShareStoryStill(*manager, title ? title->text.Get() : "", *image);
}

}  // namespace Kiln::Controllers::Main
