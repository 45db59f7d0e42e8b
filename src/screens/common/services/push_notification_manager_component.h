#pragma once
// The notification manager as the dependency container's single instance.

#include "engine/core/component.h"
#include "services/push_notification_manager.h"

namespace Kiln::Services {

class PushNotificationManagerComponent final : public Engine::Component,
                                               public PushNotificationManager {};

}  // namespace Kiln::Services
