/*
 * Passes schedule and cancel requests straight to the current notification plugin, logging the
 * arguments before the call so that a failing call still leaves its trace.
 */
#include "services/push_notification_register.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/platform/notification_plugin.h"

namespace Kiln::Services {

void PushNotificationRegister::SetLocalNotification(int id, const std::string& title,
                                                    const std::string& message, int delaySeconds) {
    Engine::Log::Info(fmt::format("SetLocalPush id:{0}, title:{1}, message:{2}, delay:{3}", id,
                                  title, message, delaySeconds));
    // The title fills the first two arguments, and the id comes after the message here although it
    // leads this method's own parameters.
    Engine::Platform::Notifications::Current().SetLocalNotification(title, title, message, id,
                                                                    delaySeconds);
    // Says that the plugin call returned, not that the device accepted the notification.
    Engine::Log::Info("SetLocalPush registered");
}

void PushNotificationRegister::CancelNotification(int id) {
    Engine::Log::Info(fmt::format("CancelLocalPush id:{0}", id));
    Engine::Platform::Notifications::Current().CancelNotifications(id);
}

}  // namespace Kiln::Services
