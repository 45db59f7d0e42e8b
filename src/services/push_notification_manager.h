#pragma once
// Keeps one pending local notification per kind and respects the player's notification switch.

#include <map>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "services/local_notification_type.h"

namespace Kiln::Services {

class PushNotificationManager {
public:
    struct Entry {
        std::string message;
        Engine::DateTime willNotifyTime;
        std::optional<std::string> title;
        // Whole seconds from now until due, truncated; 0 or below once due.
        int Delay() const;
    };

    void Set(LocalNotificationType type, const std::string& message, double delaySecond,
             const std::optional<std::string>& title = std::nullopt);
    void Set(LocalNotificationType type, const std::string& message,
             Engine::DateTime willNotifyTime,
             const std::optional<std::string>& title = std::nullopt);
    void Cancel(LocalNotificationType type);
    void CancelAll();
    void Enable();
    void Disable();

    const std::map<LocalNotificationType, Entry>& Entries() const { return _entries; }

private:
    void Clear();

    std::map<LocalNotificationType, Entry> _entries;
};

}  // namespace Kiln::Services
