/*
 * Holds the process-wide notification plugin and a stand-by that appends each call to a list.
 * Current() creates that recording plugin on first use when none is installed, so callers can rely
 * on getting one.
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
    calls.push_back({"cancelNotifications", "", "", "", id, 0});
}

namespace Notifications {

namespace {
std::shared_ptr<NotificationPlugin>& Installed() {
    static std::shared_ptr<NotificationPlugin> plugin;
    return plugin;
}
}  // namespace

NotificationPlugin& Current() {
    auto& plugin = Installed();
    // The warning comes once, because the recorder stays in place until Install replaces it.
    // Installing null brings this branch back.
    if (!plugin) {
        Log::Warning("No notification service was installed; notifications are only recorded.");
        plugin = std::make_shared<RecordingNotificationPlugin>();
    }
    return *plugin;
}

// This can destroy the previous plugin, so don't keep a reference from Current() across it.
void Install(std::shared_ptr<NotificationPlugin> plugin) {
    Installed() = std::move(plugin);
}

}  // namespace Notifications

}  // namespace Engine::Platform
