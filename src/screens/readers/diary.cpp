/*
 * Builds the row of icons and collects every character's diary and picture up front, so that a
 * press only swaps what is shown. Load fills _diarySet and _characterSprites and then shows the
 * first character. A press moves the frame from _activeIcon to the new icon and passes its diary
 * to SetDiary, which fills the texts and both backgrounds. A tap on the page itself turns the
 * pages of the current diary.
 */
#include "screens/readers/diary.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "master/character_form.h"
#include "screens/common/master/database_records.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/readers/reader_sounds.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::DiaryForm;
using Kiln::Views::CharacterIcon;

void Diary::Bind(Engine::ClassBuilder<Diary>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Diary::_masterManager)
        .Inject("_resourceManager", &Diary::_resourceManager)
        .Field("_charactersParent", &Diary::_charactersParent)
        .Field("_title", &Diary::_title)
        .Field("_text1", &Diary::_text1)
        .Field("_text2", &Diary::_text2)
        .Field("_background1", &Diary::_background1)
        .Field("_background2", &Diary::_background2)
        .Field("_scrollPage", &Diary::_scrollPage)
        .Handler("OnClickBack", &Diary::OnClickBack)
        .PrefabPath("Prefabs/Main/DiaryController");
}

void Diary::OnLoad(Completion completion) {
    // WhileDisabled::Run keeps the loading going while the page's object is still disabled.
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> Diary::Load(Completion completion) {
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    auto* parent = _charactersParent.Get();
    if (!database || !master || !parent) {
        Engine::Log::Error("Diary: the master database or the character row is missing");
        completion(false);
        co_return;
    }
    const auto characters = Kiln::Master::RecordsInDatabaseOrder<CharacterForm>(*database, *master);
    const auto* ids = database->Get<CharacterForm>();
    // One empty slot for each character id in the database; a slot whose picture does not load
    // stays null.
    _characterSprites.assign(ids ? ids->Ids().size() : 0, nullptr);
    // The page can be destroyed during an await. The weak handle lets the coroutine and the icons'
    // callbacks notice that before they touch a member.
    Engine::Weak<Diary> self = this;
    // The full pictures load side by side; the icons come one after another, in order.
    std::vector<Engine::Task<std::shared_ptr<const Engine::Sprite>>> pictures;
    for (const auto& character : characters) {
        // The task is held before it is awaited: a callback built inside the awaited expression
        // is destroyed twice by the compiler, and its handle with it.
        auto create = CharacterIcon::Create(character, *parent, [self](CharacterIcon& pressed) {
            if (auto* diary = self.Get())
                diary->OnPressCharacterIcon(pressed);
        });
        auto icon = co_await create;
        if (!self)
            co_return;
        // The row can vanish while the page lives on. The next icon would have no parent, so the
        // load fails here.
        if (!_charactersParent) {
            completion(false);
            co_return;
        }
        if (auto* shown = icon.Get()) {
            shown->SetFrameActive(character->id == FirstCharacter);
            if (character->id == FirstCharacter)
                _activeIcon = icon;
        }
        // Started here and awaited after the loop. One task is added for every character, even one
        // without an icon, so pictures[i] belongs to characters[i].
        pictures.push_back(Kiln::Utility::PictureLoader::LoadAsync(
            Kiln::Utility::ImageHelper::CharacterDetailPath(character->id)));
        if (auto diary = master->Get<int, DiaryForm>(character->id))
            _diarySet[character->id] = std::move(diary);
        else
            Engine::Log::Warning(fmt::format("Diary: no diary for character {}", character->id));
    }
    auto sprites = co_await Engine::WhenAll(std::move(pictures));
    if (!self)
        co_return;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Character 3 goes to slot 2. An id of 0 would wrap to a huge index, which is why the id
        // is tested as well; an id above the number of slots loses its picture.
        const auto slot = static_cast<size_t>(characters[i]->id - 1);
        if (characters[i]->id >= 1 && slot < _characterSprites.size())
            _characterSprites[slot] = std::move(sprites[i]);
    }
    // Must follow the loop above, since SetDiary takes the background from _characterSprites.
    SetDiary(DiaryOf(FirstCharacter), FirstCharacter);
    completion(true);
}

const DiaryForm* Diary::DiaryOf(int character) const {
    const auto found = _diarySet.find(character);
    return found == _diarySet.end() ? nullptr : found->second.get();
}

void Diary::OnPressCharacterIcon(CharacterIcon& icon) {
    // Pressing the icon already chosen changes nothing, so the reader keeps the current page.
    if (_activeIcon.Get() == &icon || !icon.Form())
        return;
    if (auto* previous = _activeIcon.Get())
        previous->SetFrameActive(false);
    icon.SetFrameActive(true);
    _activeIcon = &icon;
    SetDiary(DiaryOf(icon.Form()->id), icon.Form()->id);
}

void Diary::SetDiary(const DiaryForm* form, int character) {
    auto show = [](Engine::Weak<Engine::Text>& label, const std::optional<std::string>& text) {
        if (auto* shown = label.Get())
            shown->text = text.value_or("");
    };
    // A character without a diary shows empty pages rather than the last one's.
    const DiaryForm empty;
    const DiaryForm& diary = form ? *form : empty;
    show(_title, diary.Title);
    show(_text1, diary.Text1);
    show(_text2, diary.Text2);
    // The diary itself says whose picture belongs behind it; the pressed character counts only
    // when there is no diary.
    const int pictureOf = form ? form->CharacterFormId : character;
    const auto slot = static_cast<size_t>(pictureOf - 1);
    // An id outside the slots gives a null sprite, which replaces the last character's picture on
    // both backgrounds.
    const auto sprite =
        pictureOf >= 1 && slot < _characterSprites.size() ? _characterSprites[slot] : nullptr;
    for (auto* background : {_background1.Get(), _background2.Get()}) {
        if (background)
            background->sprite = sprite;
    }
    // Each diary starts on its first page, wherever the last one was left.
    _scrollPage->MovePage(0, true, true);
}

void Diary::OnPointerClick(Engine::PointerEventData&) {
    auto* pages = _scrollPage.Get();
    // The sound is played only when TurnForward reports a turn.
    if (pages && pages->TurnForward())
        Kiln::Services::GameSound::PlayEffectAlways(ReaderSounds::ChangePage);
}

void Diary::OnClickBack() {
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
