#pragma once
// The broadcast screen: the pair on air, the time left (RemainingTime), and the ways out:
// cancel, end at once with a rewarded video, or leave for home or the shop while it goes on.
// Once the time is up it offers the finish dialog.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/connection.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/base.h"
#include "game/broadcast_session.h"
#include "screens/broadcast/remaining_time.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class Broadcast final : public Base {
public:
    static constexpr std::string_view AdPlacement = "rewardedVideo";

    static void Bind(Engine::ClassBuilder<Broadcast>& c);

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;

    void OnClickCancel();
    void OnClickAdvertisement();
    void OnClickHome();
    void OnClickShop();

    // The broadcast on air while this page is open; its end opens the finish dialog.
    Game::BroadcastSession& Session() { return _session; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Task<> Load(Completion completion);

    Engine::Weak<Engine::Button> _adsButton;
    Engine::Weak<Engine::Image> _character;
    Engine::Weak<Engine::Image> _item;
    Engine::Weak<Kiln::Views::RemainingTime> _remainingTime;
    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _pushManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resource;
    Game::BroadcastSession _session;
    Engine::Connection _timeUp;
    Engine::Connection _clockRanOut;
};

}  // namespace Kiln::Controllers::Main
