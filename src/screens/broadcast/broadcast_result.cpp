/*
 * Collects a finished broadcast and shows what it earned. Load checks that a broadcast is running,
 * fetches icons and names and prepares the reward; OnWillAppear applies it and fills in the
 * labels. Once the entry animation has played, the buttons are enabled and a level-up with new
 * chapters brings up the rank-up effect. That same rank-up mark later sends the OK button to the
 * newest chapter instead of home.
 */
#include "screens/broadcast/broadcast_result.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "framework/modal_view_controller.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "screens/broadcast/rankup_effect.h"
#include "screens/common/utility/convert_to_string_helper.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/readers/main_story.h"
#include "screens/screen_list.h"
#include "screens/shell/header.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::ItemForm;
using Kiln::Entities::Forms::MainForm;
using Kiln::Utility::ConvertToStringHelper;
using Kiln::Utility::IconHelper;
using Kiln::Utility::PictureLoader;

namespace {
constexpr double kAnimationPollSeconds = 0.01;

// Labels written through this helper are optional: a missing one is skipped and the rest of the
// result still shows.
void SetText(const Engine::Weak<Engine::Text>& label, std::string text) {
    if (auto* shown = label.Get())
        shown->text = std::move(text);
}
}  // namespace

void BroadcastResult::Bind(Engine::ClassBuilder<BroadcastResult>& c) {
    c.Base<Base>()
        .Inject("_resourceManager", &BroadcastResult::_resourceManager)
        .Inject("_masterManager", &BroadcastResult::_masterManager)
        .Inject("_pushManager", &BroadcastResult::_pushManager)
        .Field("_character", &BroadcastResult::_character)
        .Field("_characterName", &BroadcastResult::_characterName)
        .Field("_item", &BroadcastResult::_item)
        .Field("_itemName", &BroadcastResult::_itemName)
        .Field("_experiencePoint", &BroadcastResult::_experiencePoint)
        .Field("_coin", &BroadcastResult::_coin)
        .Field("_digest", &BroadcastResult::_digest)
        .Field("_bonus", &BroadcastResult::_bonus)
        .Field("_digestNotification", &BroadcastResult::_digestNotification)
        .Field("_resultAnimation", &BroadcastResult::_resultAnimation)
        .Field("_okButton", &BroadcastResult::_okButton)
        .Field("_digestButton", &BroadcastResult::_digestButton)
        .Field("_resultText", &BroadcastResult::_resultText)
        .Handler("OnClickOK", &BroadcastResult::OnClickOK)
        .Handler("OnClickDigest", &BroadcastResult::OnClickDigest)
        .PrefabPath("Prefabs/Main/BroadcastResultController");
}

std::shared_ptr<const MainForm> BroadcastResult::NewestChapter(
    const std::vector<std::shared_ptr<const MainForm>>& chapters) {
    // The comparison is strict, so of equal levels the first stays: levels 3, 5, 5 give the second
    // entry. Null entries are passed over, and a list without a chapter gives null.
    std::shared_ptr<const MainForm> newest;
    for (const auto& chapter : chapters) {
        if (chapter && (!newest || chapter->Level > newest->Level))
            newest = chapter;
    }
    return newest;
}

void BroadcastResult::OnLoad(Completion completion) {
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> BroadcastResult::Load(Completion completion) {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    // Only a running broadcast has a result: a second result screen (a finished video and the
    // finish dialog at once, say) must not collect it again.
    if (!broadcast.IsWaiting()) {
        Engine::Log::Warning(
            "BroadcastResult: no broadcast is running; there is nothing to collect");
        completion(false);
        co_return;
    }
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    // The database is kept in a member because the reward's catalogue is built from it further
    // down, after two waits.
    _database = resources ? resources->LoadDatabase() : std::nullopt;
    if (!_database || !master) {
        Engine::Log::Error("BroadcastResult: the master database cannot be read");
        completion(false);
        co_return;
    }
    // Both numbers are copied before the first wait, so icon, name and item lookups work on the
    // same pair throughout the load.
    const int character = broadcast.Character();
    const int item = broadcast.Item();
    // The icon is kept aside and put into its image in OnWillAppear, whereas the name goes into
    // its label at once. A character without a record leaves the label as the layout has it.
    _characterIcon = co_await PictureLoader::LoadAsync(IconHelper::CharacterPath(character));
    if (const auto form = master->Get<int, CharacterForm>(character))
        SetText(_characterName, form->Name.value_or(""));
    _itemIcon = co_await PictureLoader::LoadAsync(IconHelper::ItemPath(item));
    if (const auto form = master->Get<int, ItemForm>(item))
        SetText(_itemName, form->Name.value_or(""));
    // The reward is created and prepared here but not yet applied. OnWillAppear does that, so the
    // gains are booked when the result is shown.
    _reward.emplace(Kiln::SaveData::GameData::Instance(),
                    Game::BroadcastCatalog::FromCache(*master, *_database));
    _reward->Prepare();
    // Unlike the broadcast page, this screen does not load successfully without its pictures: one
    // missing icon is enough to report failure.
    completion(_characterIcon && _itemIcon);
}

void BroadcastResult::OnWillAppear() {
    if (auto* header = Kiln::Views::Header::Instance())
        header->HideMenu();
    _character->sprite = _characterIcon;
    _item->sprite = _itemIcon;
    // _reward is empty when Load gave up before creating it, and then there is nothing to apply or
    // show.
    if (!_reward)
        return;
    if (_reward->DigestForm()) {
        _digest->SetActive(true);
    }
    // Apply needs the notification manager. Without it the method stops before the reward is
    // applied, and the amounts are not filled in.
    auto* push = _pushManager.Get();
    if (!push) {
        Engine::Log::Error("BroadcastResult: no notification manager; the result is not applied");
        return;
    }
    // The label's current text is read first, passed to Apply and written back to the label below.
    auto* resultText = _resultText.Get();
    std::string text = resultText ? resultText->text.Get() : std::string();
    _reward->Apply(*push, text);
    // A pair may have no reward record. The amounts, the result text and the bonus mark then stay
    // as the layout has them, though a digest may already be on show.
    if (!_reward->Reward())
        return;
    // The granted amounts are read after Apply, and formatted with a leading plus sign.
    SetText(_experiencePoint,
            fmt::format("+{}", ConvertToStringHelper::ConvertExperiencePointToString(
                                   _reward->GrantedExperiencePoint())));
    SetText(_coin, fmt::format(
                       "+{}", ConvertToStringHelper::ConvertPriceToString(_reward->GrantedCoin())));
    SetText(_resultText, std::move(text));
    if (_reward->IsFirstPairing()) {
        _bonus->SetActive(true);
    }
}

void BroadcastResult::OnDidAppear() {
    StartRoutine(WaitForEntry());
}

Engine::Task<> BroadcastResult::WaitForEntry() {
    auto played =
        Engine::WaitUntil([this] { return HasResultAnimationPlayed(); }, kAnimationPollSeconds);
    co_await played;
    // The buttons wait for the entry animation, so the player cannot leave through them before the
    // result has been shown.
    _okButton->SetInteractable(true);
    _digestButton->SetInteractable(true);
    // A level-up without chapters is passed over, since OK would have no chapter to open. The mark
    // is set before the effect is shown, and OnClickOK reads it to choose the next screen.
    if (_reward && _reward->IsLevelUp() && !_reward->MainForms().empty()) {
        _reward->IsRankUp(true);
        ModalViewController::ShowModal<RankupEffect>();
    }
}

bool BroadcastResult::HasResultAnimationPlayed() const {
    const auto* animation = _resultAnimation.Get();
    // A missing animation counts as played. Otherwise the wait in WaitForEntry would not end and
    // the buttons would stay disabled.
    if (!animation)
        return true;
    return animation->GetCurrentAnimatorStateInfo(0).HasPlayedThrough(ResultAnimationState);
}

// Gives back the menu that OnWillAppear hid. The two must stay paired, or the next screen is left
// without it.
void BroadcastResult::OnDidDisappear() {
    if (auto* header = Kiln::Views::Header::Instance())
        header->ShowMenu();
}

void BroadcastResult::OnClickOK() {
    if (_leaving)
        return;
    // Set before any navigation, so a second tap while the screen is leaving does not present
    // another one.
    _leaving = true;
    if (_reward && _reward->IsRankUp()) {
        const auto chapter = NewestChapter(_reward->MainForms());
        // A newest chapter without a title is not opened as a story; the player goes home as if
        // there had been no rank-up.
        if (chapter && chapter->Title) {
            auto parameters = ParameterDictionary::New();
            parameters->Set(MainStory::ParameterKey::MainForm, chapter);
            PresentViewController(Screens::ClassOf(Screens::MainStory), false, parameters, nullptr);
            return;
        }
    }
    PresentViewController(Screens::ClassOf(Screens::Home), false, nullptr, nullptr);
}

void BroadcastResult::OnClickDigest() {
    // The notification mark goes away on the tap itself, even if there turns out to be no digest
    // to open.
    _digestNotification->SetActive(false);
    if (!_reward || !_reward->DigestForm())
        return;
    auto parameters = ParameterDictionary::New();
    // The cast to the base type is deliberate in effect: the still viewer looks for a plain Form
    // under this key first.
    parameters->Set(Screens::StillKey::Form,
                    std::shared_ptr<const Entities::Forms::Form>(_reward->DigestForm()));
    // The flag is stored as text and the viewer reads it back as a bool. False makes it treat the
    // record as a digest.
    parameters->Set(Screens::StillKey::IsMain, "false");
    Screens::ShowDialog(Screens::Still, parameters);
}

}  // namespace Kiln::Controllers::Main
