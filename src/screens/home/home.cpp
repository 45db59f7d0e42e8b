/*
 * Runs the home page: on appearing it picks which dialog to open, and each second it refreshes the
 * studio button's label and looks for a finished broadcast. A chapter passed in the parameters
 * comes first, then the tutorial, then the end of a broadcast. OnDidAppear and Update share _shown
 * and _finishOffered, so that the finish dialog is offered once per appearance. The click handlers
 * open the other pages and dialogs, and sharing runs as a routine guarded by _sharing.
 */
#include "screens/home/home.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "framework/modal_view_controller.h"
#include "master/character_form.h"
#include "master/main_form.h"
#include "screens/broadcast/remaining_time.h"
#include "screens/common/utility/rank_helper.h"
#include "screens/details/character_detail.h"
#include "screens/home/gift_dialog.h"
#include "screens/readers/add_character_effect.h"
#include "screens/screen_list.h"
#include "screens/shell/header.h"
#include "services/twitter_text_helper.h"
#include "state/game_data.h"
#include "widgets/tap_effect.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::MainForm;

void Home::Bind(Engine::ClassBuilder<Home>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Home::_masterManager)
        .Inject("_twitterShareManager", &Home::_twitterShareManager)
        .Field("_tutorialMask", &Home::_tutorialMask)
        .Field("_onPressCharactor", &Home::_onPressCharactor)
        .Field("_diary", &Home::_diary)
        .Field("_studioLabel", &Home::_studioLabel)
        .Handler("OnClickItemList", &Home::OnClickItemList)
        .Handler("OnClickArchive", &Home::OnClickArchive)
        .Handler("OnClickBonus", &Home::OnClickBonus)
        .Handler("OnClickShare", &Home::OnClickShare)
        .Handler("OnClickDiary", &Home::OnClickDiary)
        .Handler("OnClickStudio", &Home::OnClickStudio)
        .Handler("OnClickShop", &Home::OnClickShop)
        .Handler("OnClickCharacter", &Home::OnClickCharacter)
        .PrefabPath("Prefabs/Main/HomeController");
}

void Home::OnCreated() {
    Base::OnCreated();
    SetTicks(Engine::Ticks::Update);
}

void Home::OnWillAppear() {
    if (auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance())
        tapEffect->SetEnabled(true);
    _diary->SetActive(Kiln::SaveData::GameData::Instance().PlayerParameter().IsCleared());
}

void Home::OnDidAppear() {
    _shown = true;
    // Reset on each appearance, so a broadcast still waiting is offered again when the player
    // comes back. The early returns below leave it false, and Update makes the offer later, once
    // no dialog is open.
    _finishOffered = false;
    auto& game = Kiln::SaveData::GameData::Instance();
    auto& player = game.PlayerParameter();
    // Not exclusive of the others: this dialog and another may open one over the other.
    if (player.IsOpenedDiary()) {
        Screens::ShowDialog(Screens::OpenDiaryDialog);
        // Cleared and saved at once, so the dialog does not open again on the next appearance.
        player.IsOpenedDiary(false);
        game.Save();
    }
    if (AnnounceChapter())
        return;
    if (!player.IsTutorialDone()) {
        _tutorialMask->SetActive(true);
        Screens::ShowDialog(Screens::TutorialDialog);
        return;
    }
    const auto& broadcast = game.BroadcastParameter();
    if (broadcast.IsWaiting() && broadcast.EndTime() < Engine::Time::Now()) {
        Screens::ShowDialog(Screens::FinishBroadcastDialog);
        _finishOffered = true;
    }
}

void Home::OnWillDisappear() {
    _shown = false;
}

void Home::Update() {
    // The tutorial ends in a dialog over this page, which only marks the save.
    if (_tutorialMask->ActiveSelf())
        RemoveMask();
    const double appTime = Engine::Time::Current().AppTime();
    // The label changes once a second: an idle window sleeps until then.
    Engine::Scheduler::Current().WakeAt(std::max(appTime, _labelTime + 1));
    // A negative _labelTime means the label has not been drawn yet and lets the first frame
    // through. After a refresh at 10.0 the next one comes at 11.0 or later, and the finish check
    // below keeps the same pace.
    if (_labelTime >= 0 && appTime < _labelTime + 1)
        return;
    _labelTime = appTime;
    ShowBroadcastTime();
    auto& game = Kiln::SaveData::GameData::Instance();
    const auto& broadcast = game.BroadcastParameter();
    // As when the page appears: the tutorial and any open dialog come first.
    if (_shown && !_finishOffered && broadcast.IsWaiting() &&
        game.PlayerParameter().IsTutorialDone() && broadcast.EndTime() < Engine::Time::Now() &&
        !Kiln::Views::RemainingTime::IsAnyDialogOpen()) {
        Screens::ShowDialog(Screens::FinishBroadcastDialog);
        _finishOffered = true;
    }
}

void Home::ShowBroadcastTime() {
    auto* label = _studioLabel.Get();
    if (!label)
        return;
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    std::string text = "スタジオ";
    if (broadcast.IsWaiting()) {
        const double left = broadcast.EndTime().SecondsSince(Engine::Time::Now());
        // Caps the time shown at the broadcast's whole length, in case the clock was set back. For
        // a broadcast from 12:00 to 12:30 seen at 11:50, 40 minutes are left but 30 are shown.
        const double length = broadcast.EndTime().SecondsSince(broadcast.StartTime());
        // Smaller words keep the figures on the button's one line.
        text = left > 0 ? "<size=20>のこり</size> " +
                              Kiln::Views::RemainingTime::Text(std::min(left, length))
                        : "収録完了！";
    }
    if (label->text != text)
        label->text = text;
}

// Returns true whenever the parameters carry the chapter key, even if no character joins, and
// OnDidAppear then skips its tutorial and broadcast checks for this appearance.
bool Home::AnnounceChapter() {
    const auto& parameters = ControllerParameter();
    if (!parameters || !parameters->Contains(ParameterKey::MainForm))
        return false;
    const auto chapter = parameters->GetShared<MainForm>(ParameterKey::MainForm);
    // Consumed on the first showing, also when the chapter brings nobody, so that coming back
    // to this page later runs the tutorial and broadcast checks again.
    parameters->Remove(ParameterKey::MainForm);
    // Character 0 means that the chapter brings nobody.
    if (chapter && chapter->Character != 0) {
        auto effect = ParameterDictionary::New();
        effect->Set(AddCharacterEffect::ParameterKey::MainForm, chapter);
        Screens::ShowDialog(Screens::AddCharacterEffect, effect);
    }
    return true;
}

void Home::RemoveMask() {
    // Called on each frame while the mask is up; the mask stays until the save says the tutorial
    // is done.
    if (!Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone())
        return;
    _tutorialMask->SetActive(false);
}

void Home::OnClickItemList() {
    PresentViewController(Screens::ClassOf(Screens::ItemList), true, nullptr, nullptr);
}

void Home::OnClickArchive() {
    PresentViewController(Screens::ClassOf(Screens::Archive), true, nullptr, nullptr);
}

void Home::OnClickBonus() {
    ModalViewController::ShowModal<GiftDialog>();
}

void Home::OnClickShare() {
    if (_sharing)
        return;
    // Checked before _sharing is set: returning after that would leave the flag on and block every
    // later tap.
    if (!_twitterShareManager) {
        Engine::Log::Error("Home: there is no share manager; nothing is shared");
        return;
    }
    // Set before the routine starts and cleared at its end, so that further taps are ignored while
    // a share is running.
    _sharing = true;
    StartRoutine(Share());
}

Engine::Task<> Home::Share() {
    // Without a header the text falls back to the name of rank 0.
    const auto* header = Kiln::Views::Header::Instance();
    const auto text = Kiln::Services::TwitterTextHelper::HomeText(
        Kiln::SaveData::GameData::Instance().PlayerParameter().Name(),
        header ? header->Rank() : Kiln::Utility::RankHelper::GetRankName(0));
    // The ripple of the tap on the button must not be in the picture.
    if (auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance())
        tapEffect->SetEnabled(false);
    // Looked up again, as the routine holds the manager only weakly. If it is gone, the steps
    // below still run, so the tap effect returns and _sharing is cleared.
    if (auto* manager = _twitterShareManager.Get())
        co_await manager->TweetCapture(text, "home.png");
    if (auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance())
        tapEffect->SetEnabled(true);
    _sharing = false;
}

void Home::OnClickDiary() {
    PresentViewController(Screens::ClassOf(Screens::Diary), true, nullptr, nullptr);
}

void Home::OnClickStudio() {
    // A broadcast that has ended still counts as waiting here, as the end time is not checked, so
    // the button leads to the broadcast page and not to the studio.
    const bool onAir = Kiln::SaveData::GameData::Instance().BroadcastParameter().IsWaiting();
    PresentViewController(Screens::ClassOf(onAir ? Screens::Broadcast : Screens::Studio), true,
                          nullptr, nullptr);
}

void Home::OnClickShop() {
    PresentViewController(Screens::ClassOf(Screens::Shop), true, nullptr, nullptr);
}

void Home::OnClickCharacter(int character) {
    auto* masterManager = _masterManager.Get();
    const auto form = masterManager ? masterManager->Get<int, CharacterForm>(character) : nullptr;
    // An id without a record, or a missing master manager, makes the tap do nothing, not even play
    // the sound.
    if (!form)
        return;
    _onPressCharactor->Play();
    auto parameters = ParameterDictionary::New();
    parameters->Set(CharacterDetail::ParameterKey::CharacterForm, form);
    // Makes the dialog show its _story object. The value is text, which the dialog reads back with
    // GetBool.
    parameters->Set(CharacterDetail::ParameterKey::IsHome, "true");
    ModalViewController::ShowModal<CharacterDetail>(nullptr, nullptr, parameters);
}

}  // namespace Kiln::Controllers::Main
