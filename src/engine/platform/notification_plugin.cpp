/*
 * Schedules nothing: both calls append to one shared list, which so keeps the order they came in.
 */
#include "engine/platform/notification_plugin.h"

#include "engine/log/log.h"

namespace Engine::Platform {

void RecordingNotificationPlugin::SetLocalNotification(const std::string& title,
                                                       const std::string& subtitle,
                                                       const std::string& message, int id,
                                                       int delaySeconds) {
    calls.push_back({"setLocalNotification", title, subtitle, message, id, delaySeconds});
}

void RecordingNotificationPlugin::CancelNotifications(int id) {
    // A cancel leaves earlier entries in place; its texts are empty and its delay 0, so whole
    // entries compare.
    calls.push_back({"cancelNotifications", "", "", "", id, 0});
}

}  // namespace Engine::Platform
