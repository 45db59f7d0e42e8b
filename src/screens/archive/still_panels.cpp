/*
 * Fills the archive's cells with a chapter's or a digest's data, loading their pictures
 * asynchronously. Both Set methods store the record first, then remember which record they are
 * working for and compare it after each wait. A cell can be refilled or destroyed while a picture
 * loads, and the comparison keeps a late picture from landing in the wrong cell. The digest cell
 * also works out its lock state before the first wait and uses that one result throughout.
 */
#include "screens/archive/still_panels.h"

#include "game/archive_lists.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "state/game_data.h"

namespace Kiln::Views {

namespace {

constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

Engine::Task<> MainStillPanel::Set(std::shared_ptr<const Record> form, Event detailEvent,
                                   Event pressEvent) {
    Keep(std::move(form), std::move(detailEvent), std::move(pressEvent));
    if (!_form)
        co_return;
    // The weak reference tells whether the panel still exists after the wait, and shown tells
    // whether it still holds the same record. If record A is loading when the panel is refilled
    // with B, A's coroutine resumes, finds _form is B and stops. self must be tested first,
    // because _form belongs to the panel.
    Engine::Weak<MainStillPanel> self = this;
    const auto shown = _form;
    auto load =
        Kiln::Utility::PictureLoader::LoadAsync(Kiln::Utility::ImageHelper::MainPath(_form->id));
    const auto picture = co_await load;
    // A refill that started later owns the panel now.
    if (!self || _form != shown)
        co_return;
    _image->sprite = picture;
    _title->text = _form->Title.value_or("");
}

Engine::Task<> DigestStillPanel::Set(std::shared_ptr<const Record> form, Event detailEvent,
                                     Event pressEvent) {
    Keep(std::move(form), std::move(detailEvent), std::move(pressEvent));
    if (!_form)
        co_return;
    // Everything that needs no picture is set here, before the first wait, so a refilled cell gets
    // its new title, tint and tap state at once while the icons follow.
    const bool unlocked = Kiln::Game::ArchiveLists::IsUnlocked(
        *_form, Kiln::SaveData::GameData::Instance().PlayerParameter());
    auto* characterIcon = _characterIcon.Get();
    auto* itemIcon = _itemIcon.Get();
    if (characterIcon)
        characterIcon->color = unlocked ? White : Grey;
    if (itemIcon)
        itemIcon->color = unlocked ? White : Grey;
    _button->SetInteractable(unlocked);
    _title->text = unlocked ? _form->Title.value_or("") : std::string(LockedTitle);

    Engine::Weak<DigestStillPanel> self = this;
    const auto shown = _form;
    auto loadCharacter = Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::CharacterPath(_form->Character));
    const auto character = co_await loadCharacter;
    // A refill that started later owns the panel now.
    if (!self || _form != shown)
        co_return;
    _characterIcon->sprite = character;
    // A locked digest whose record names item 7 loads the picture of LockedItem, 0, so the cell
    // does not give the real item away.
    auto loadItem = Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::ItemPath(unlocked ? _form->Item : LockedItem));
    const auto item = co_await loadItem;
    // The second wait opens another gap in which the cell can be refilled or destroyed, so the
    // earlier check does not cover it.
    if (!self || _form != shown)
        co_return;
    _itemIcon->sprite = item;
}

}  // namespace Kiln::Views
