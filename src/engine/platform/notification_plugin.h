#pragma once
// Local notifications of the device: show a message after a delay, also when the game is closed,
// and withdraw a pending one by its id.

#include <memory>
#include <string>
#include <vector>

namespace Engine::Platform {

class NotificationPlugin {
public:
    virtual ~NotificationPlugin() = default;
    // The argument order of the phone plugin's "setLocalNotification".
    virtual void SetLocalNotification(const std::string& title, const std::string& subtitle,
                                      const std::string& message, int id, int delaySeconds) = 0;
    // "cancelNotifications": withdraws the pending notification with this id, if any.
    virtual void CancelNotifications(int id) = 0;
    // Whether a notification due after the game has closed still shows; a browser tab's does not.
    virtual bool ShowsWhileClosed() const { return true; }
};

// Remembers every call, for tests.
class RecordingNotificationPlugin final : public NotificationPlugin {
public:
    struct Call {
        std::string method;
        std::string title;
        std::string subtitle;
        std::string message;
        int id = 0;
        int delaySeconds = 0;
        bool operator==(const Call&) const = default;
    };

    void SetLocalNotification(const std::string& title, const std::string& subtitle,
                              const std::string& message, int id, int delaySeconds) override;
    void CancelNotifications(int id) override;
    bool ShowsWhileClosed() const override { return showsWhileClosed; }

    std::vector<Call> calls;
    bool showsWhileClosed = true;
};

namespace Notifications {
// The plugin in use: the desktop one unless another was installed.
NotificationPlugin& Current();
void Install(std::shared_ptr<NotificationPlugin> plugin);
}  // namespace Notifications

}  // namespace Engine::Platform
