/*
 * Builds the archive screen and keeps its digest list in step with the chosen character. Loading
 * creates the chapter pages, then the digest pages, then the character icons, and reports through
 * the completion. Digests are grouped by character once during loading; a filter change looks up a
 * group and refills the existing pages instead of creating new ones. An empty _activeIcon stands
 * for the unfiltered list, and the presses keep the icon frames and the two tab objects in line
 * with it.
 */
#include "screens/archive/archive.h"

#include "engine/log/log.h"
#include "framework/modal_view_controller.h"
#include "master/digest_form.h"
#include "master/main_form.h"
#include "screens/archive/still.h"
#include "screens/common/master/database_records.h"
#include "screens/common/views/build_pages.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::DigestForm;
using Kiln::Entities::Forms::Form;
using Kiln::Entities::Forms::MainForm;
using Kiln::Views::CharacterIcon;
using Kiln::Views::DigestStillPage;
using Kiln::Views::DigestStillPanel;
using Kiln::Views::MainStillPage;
using Kiln::Views::MainStillPanel;

// Nothing in this class assigns the injected and field members; they are filled through the names
// bound here, so a renamed member needs its string kept in step with whatever uses that name.
void Archive::Bind(Engine::ClassBuilder<Archive>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Archive::_masterManager)
        .Inject("_resourceManager", &Archive::_resourceManager)
        .Field("_mainParent", &Archive::_mainParent)
        .Field("_digestParent", &Archive::_digestParent)
        .Field("_charactersParent", &Archive::_charactersParent)
        .Field("_mainScrollPage", &Archive::_mainScrollPage)
        .Field("_digestScrollPage", &Archive::_digestScrollPage)
        .Field("_allTabActive", &Archive::_allTabActive)
        .Field("_allTabInActive", &Archive::_allTabInActive)
        .Handler("OnPressAllButton", &Archive::OnPressAllButton)
        .Handler("OnClickBack", &Archive::OnClickBack)
        .PrefabPath("Prefabs/Main/ArchiveController");
}

void Archive::OnLoad(Completion completion) {
    // Taken before the routine starts, because MakeCharacterIcons compares each icon with it.
    _preselected = ControllerParameter()->GetShared<CharacterForm>(ParameterKey::CharacterForm);
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> Archive::Load(Completion completion) {
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    // A null resource manager leaves database empty, so this test covers both managers as well as
    // an unreadable database. Failure is reported before any page is built.
    if (!database || !master) {
        Engine::Log::Error("Archive: no master data to list the stills");
        completion(false);
        co_return;
    }
    const auto& player = Kiln::SaveData::GameData::Instance().PlayerParameter();
    auto chapters = Game::ArchiveLists::ReachedChapters(
        Kiln::Master::RecordsInDatabaseOrder<MainForm>(*database, *master), player.Level());
    auto mainPress = PressEvent(*this, &Archive::OnPressMain);
    auto buildMain = MainStillPage::Create(std::move(chapters), nullptr, mainPress, _mainParent);
    co_await buildMain;
    _mainScrollPage->Resize();

    _digestForms = Game::ArchiveLists::ListedDigests(
        Kiln::Master::RecordsInDatabaseOrder<DigestForm>(*database, *master), player);
    // The groups and the pages are both stored before the first icon exists, since pressing an
    // icon uses them at once.
    _digestCharHash = Game::ArchiveLists::ByCharacter(_digestForms);
    auto digestPress = PressEvent(*this, &Archive::OnPressDigest);
    auto buildDigests = DigestStillPage::Create(_digestForms, nullptr, digestPress, _digestParent);
    _digestPages = co_await buildDigests;

    auto icons = MakeCharacterIcons();
    co_await icons;
    completion(true);
}

Engine::Task<> Archive::MakeCharacterIcons() {
    auto* parent = _charactersParent.Get();
    auto* master = _masterManager.Get();
    if (!parent || !master)
        co_return;
    // The archive can be destroyed while an icon is being created. Both the press callback and the
    // code after the await test this weak reference before they touch a member.
    Engine::Weak<Archive> self = this;
    const std::vector<int> characters =
        Kiln::SaveData::GameData::Instance().PlayerParameter().Characters();
    for (const int id : characters) {
        auto form = master->Get<int, CharacterForm>(id);
        if (!form) {
            Engine::Log::Warning("Archive: character " + std::to_string(id) +
                                 " is owned but not in the master data");
            continue;
        }
        auto create = CharacterIcon::Create(form, *parent, [self](CharacterIcon& icon) {
            if (self)
                self->OnPressCharacterButton(icon);
        });
        Engine::Weak<CharacterIcon> icon = co_await create;
        if (!self)
            co_return;
        if (!icon)
            continue;
        icon->SetFrameActive(false);
        // Marks the preselected icon only; the digests themselves are filtered in OnDidAppear.
        if (_preselected && _preselected->id == form->id) {
            icon->SetFrameActive(true);
            ShowAllTab(false);
            _activeIcon = icon;
        }
    }
}

void Archive::OnDidAppear() {
    Base::OnDidAppear();
    if (_preselected)
        StartRoutine(SetDigestStill(DigestsOf(_preselected->id)));
}

void Archive::OnPressCharacterButton(CharacterIcon& icon) {
    if (_activeIcon.Get() == &icon || !icon.Form())
        return;
    // With a previous icon the All tab is already off. Going from All to A switches the tab, going
    // from A to B only moves the frame.
    if (auto* previous = _activeIcon.Get())
        previous->SetFrameActive(false);
    else
        ShowAllTab(false);
    icon.SetFrameActive(true);
    _activeIcon = &icon;
    StartRoutine(SetDigestStill(DigestsOf(icon.Form()->id)));
}

void Archive::OnPressAllButton() {
    ShowAllTab(true);
    if (auto* previous = _activeIcon.Get())
        previous->SetFrameActive(false);
    _activeIcon = nullptr;
    StartRoutine(SetDigestStill(_digestForms));
}

// Takes the list by value so that it lives in the coroutine across the await, even when the caller
// passed a temporary from DigestsOf.
Engine::Task<> Archive::SetDigestStill(Game::ArchiveLists::Digests forms) {
    std::vector<Engine::Task<>> fills;
    for (const auto& page : _digestPages) {
        // Pages that no longer exist are skipped.
        if (auto* shown = page.Get())
            fills.push_back(shown->Refill(forms));
    }
    auto all = Engine::WhenAll(std::move(fills));
    co_await all;
    // Resized only after all refills have finished, so it works on the new content.
    _digestScrollPage->Resize();
}

Game::ArchiveLists::Digests Archive::DigestsOf(int32_t character) const {
    // A character without digests gives an empty list, which empties the pages; find also avoids
    // adding an entry for it.
    const auto found = _digestCharHash.find(character);
    return found == _digestCharHash.end() ? Game::ArchiveLists::Digests{} : found->second;
}

void Archive::ShowAllTab(bool selected) {
    _allTabActive->SetActive(selected);
    _allTabInActive->SetActive(!selected);
}

void Archive::OnPressMain(MainStillPanel& panel) {
    OpenStill(panel.Form(), true);
}

void Archive::OnPressDigest(DigestStillPanel& panel) {
    OpenStill(panel.Form(), false);
}

void Archive::OpenStill(std::shared_ptr<const Form> form, bool isMain) {
    if (!form)
        return;
    auto parameters = ParameterDictionary::New();
    parameters->Set(Still::ParameterKey::Form, std::move(form));
    // The flag is passed as text, not as a bool.
    parameters->Set(Still::ParameterKey::IsMain, isMain ? "true" : "false");
    ModalViewController::ShowModal<Still>(nullptr, nullptr, parameters);
}

}  // namespace Kiln::Controllers::Main
