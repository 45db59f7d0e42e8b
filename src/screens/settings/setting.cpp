/*
 * Shows the player's settings and changes them in place. Each switch handler flips the stored
 * value, saves, updates its picture and then applies the effect to music, sounds or notifications.
 * The save is the one source of state: the page keeps no copy of the values, just the two switch
 * pictures it draws them with.
 */
#include "screens/settings/setting.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/render/pictures.h"
#include "engine/time/clock.h"
#include "framework/modal_view_controller.h"
#include "game/broadcast_rules.h"
#include "screens/common/services/game_sound.h"
#include "screens/settings/channel_name_confirm.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

namespace {
// Returns a reference into the game data, so a change through it is made there directly, and the
// caller has to Save afterwards.
Kiln::SaveData::Setting& Stored() {
    return Kiln::SaveData::GameData::Instance().Setting();
}
}  // namespace

void Setting::OnWillAppear() {
    // Index 0 is off and 1 is on, as ShowSwitch expects. Both are loaded before the switches below
    // are drawn from them.
    _switches[0] = Engine::Pictures::Load(switchOffSpritePath);
    _switches[1] = Engine::Pictures::Load(switchOnSpritePath);
    if (!_switches[0] || !_switches[1])
        Engine::Log::Warning("Setting: a switch picture is missing");
    ShowSwitch(_bgmSwitch, Stored().CanMusic());
    ShowSwitch(_seSwitch, Stored().CanSoundFX());
    ShowSwitch(_notificationSwitch, Stored().CanNotification());
    ShowChannelName();
    Base::OnWillAppear();
}

void Setting::ShowSwitch(Engine::Weak<Engine::Image>& image, bool on) const {
    if (auto* shown = image.Get())
        shown->sprite = _switches[on ? 1 : 0];
}

void Setting::ShowChannelName() {
    auto& label = *_channelName;
    // What the player typed shows as typed, never as markup.
    label.richText = false;
    label.text = Kiln::SaveData::GameData::Instance().PlayerParameter().Name();
}

void Setting::OnSwitchBGM() {
    const bool on = !Stored().CanMusic();
    Stored().CanMusic(on);
    Kiln::SaveData::GameData::Instance().Save();
    ShowSwitch(_bgmSwitch, on);
    if (on)
        Kiln::Services::GameSound::PlayScreenMusic(Owner());
    else
        Kiln::Services::GameSound::StopMusic();
}

void Setting::OnSwitchSoundFx() {
    const bool on = !Stored().CanSoundFX();
    Stored().CanSoundFX(on);
    Kiln::SaveData::GameData::Instance().Save();
    ShowSwitch(_seSwitch, on);
    if (!on)
        Kiln::Services::GameSound::StopEffects();
}

void Setting::OnSwitchNotification() {
    const bool on = !Stored().CanNotification();
    Stored().CanNotification(on);
    Kiln::SaveData::GameData::Instance().Save();
    ShowSwitch(_notificationSwitch, on);
    auto* notifications = _notificationManager.Get();
    // The choice is already saved and shown by now, so it is kept even when there is no manager to
    // act on it.
    if (!notifications) {
        Engine::Log::Error("Setting: no notification manager");
        return;
    }
    if (on)
        RescheduleBroadcastNotification();
    else
        notifications->CancelAll();
}

// Uses _notificationManager without a check, so call it after the manager has been found, as
// OnSwitchNotification does.
void Setting::RescheduleBroadcastNotification() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    if (!broadcast.IsWaiting())
        return;
    // Whole seconds left until the broadcast ends, with the fraction dropped: 90.7 becomes 90,
    // while 0.9 becomes 0 and, like an end already past, schedules nothing.
    const double seconds = std::trunc(broadcast.EndTime().SecondsSince(Engine::Time::Now()));
    if (seconds < 1)
        return;
    _notificationManager->Set(Kiln::Services::LocalNotificationType::Broadcast,
                              Game::BroadcastRules::NotificationMessage, seconds);
}

void Setting::OnClickChangeChannelName() {
    ModalViewController::ShowModal<ChannelNameConfirm>(this, &Owner());
}

void Setting::OnClickBack() {
    Dismiss();
}

// Reads the name again, so a rename made in ChannelNameConfirm shows once the page is unfrozen.
void Setting::Unfreeze() {
    ShowChannelName();
    Base::Unfreeze();
}

}  // namespace Kiln::Controllers::Main
