#pragma once
// The settings page: the music, sound-effect and notification switches, each saved and applied
// the moment it flips, and the channel name with the way to rename it. Where notifications cannot
// come while the game is closed, a note under the switch says so.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class Setting final : public Base {
public:
    static constexpr std::string_view switchOnSpritePath = "Images/Ui/Option/btn-switch_on";
    static constexpr std::string_view switchOffSpritePath = "Images/Ui/Option/btn-switch_off";

    static void Bind(Engine::ClassBuilder<Setting>& c) {
        c.Base<Base>()
            .Inject("_notificationManager", &Setting::_notificationManager)
            .Field("_bgmSwitch", &Setting::_bgmSwitch)
            .Field("_seSwitch", &Setting::_seSwitch)
            .Field("_notificationSwitch", &Setting::_notificationSwitch)
            .Field("_channelName", &Setting::_channelName)
            .Field("_closedNotificationNote", &Setting::_closedNotificationNote)
            .Handler("OnSwitchBGM", &Setting::OnSwitchBGM)
            .Handler("OnSwitchSoundFx", &Setting::OnSwitchSoundFx)
            .Handler("OnSwitchNotification", &Setting::OnSwitchNotification)
            .Handler("OnClickChangeChannelName", &Setting::OnClickChangeChannelName)
            .Handler("OnClickBack", &Setting::OnClickBack)
            .PrefabPath("Prefabs/Main/SettingController");
    }

    void OnWillAppear() override;
    void OnSwitchBGM();
    void OnSwitchSoundFx();
    void OnSwitchNotification();
    void OnClickChangeChannelName();
    void OnClickBack();
    // A rename shows as soon as the dialog over this page closes.
    void Unfreeze() override;

private:
    void ShowSwitch(Engine::Weak<Engine::Image>& image, bool on) const;
    void ShowChannelName();
    void RescheduleBroadcastNotification();

    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _notificationManager;
    Engine::Weak<Engine::Image> _bgmSwitch;
    Engine::Weak<Engine::Image> _seSwitch;
    Engine::Weak<Engine::Image> _notificationSwitch;
    Engine::Weak<Engine::Text> _channelName;
    // Shown where a notification cannot come while the game is closed (a browser tab).
    Engine::Weak<Engine::SceneObject> _closedNotificationNote;
    // Entry 0 the off picture, entry 1 the on picture.
    std::array<std::shared_ptr<const Engine::Sprite>, 2> _switches;
};

}  // namespace Kiln::Controllers::Main
