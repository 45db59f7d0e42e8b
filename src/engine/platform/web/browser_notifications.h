#pragma once
// Local notifications in a browser, through the Notification API. A page can only notify while
// it is open: a notification due after the tab is closed never shows (the settings say so).
// The player is asked for permission at the first one.

#include "engine/platform/notification_plugin.h"

namespace Engine::Platform {

class BrowserNotifications final : public NotificationPlugin {
public:
    void SetLocalNotification(const std::string& title, const std::string& subtitle,
                              const std::string& message, int id, int delaySeconds) override;
    void CancelNotifications(int id) override;
    bool ShowsWhileClosed() const override { return false; }
};

}  // namespace Engine::Platform
