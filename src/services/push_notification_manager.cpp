/*
 * Schedules and cancels local notifications by kind and remembers what was scheduled. Entries hold
 * the due time rather than a delay, so Enable can hand them to the device again with the time that
 * is left. Disable clears the device but keeps the entries for that purpose, while CancelAll drops
 * both.
 */
#include "services/push_notification_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/clock.h"
#include "services/push_notification_register.h"
#include "state/game_data.h"

namespace Kiln::Services {

int PushNotificationManager::Entry::Delay() const {
    const double seconds = std::trunc(willNotifyTime.SecondsSince(Engine::Time::Now()));
    // The clamp keeps the cast to int defined for far-off dates: 2.9 seconds gives 2, -0.5 gives
    // 0, and 3000000000 gives 2147483647.
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(seconds, -limit, limit));
}

void PushNotificationManager::Set(LocalNotificationType type, const std::string& message,
                                  double delaySecond, const std::optional<std::string>& title) {
    Set(type, message, Engine::Time::Now().AddSeconds(delaySecond), title);
}

void PushNotificationManager::Set(LocalNotificationType type, const std::string& message,
                                  Engine::DateTime willNotifyTime,
                                  const std::optional<std::string>& title) {
    // With the switch off the request is not stored either, so a later Enable does not schedule
    // it.
    if (!SaveData::GameData::Instance().Setting().CanNotification())
        return;
    // Assigning by kind replaces an earlier entry of the same kind, which keeps the map at one per
    // kind.
    const Entry& entry = _entries[type] = Entry{message, willNotifyTime, title};
    PushNotificationRegister::SetLocalNotification(static_cast<int>(type), title.value_or(""),
                                                   message, entry.Delay());
}

void PushNotificationManager::Cancel(LocalNotificationType type) {
    PushNotificationRegister::CancelNotification(static_cast<int>(type));
    _entries.erase(type);
}

void PushNotificationManager::CancelAll() {
    Clear();
    _entries.clear();
}

void PushNotificationManager::Clear() {
    for (const auto type : kAllLocalNotificationTypes)
        PushNotificationRegister::CancelNotification(static_cast<int>(type));
}

void PushNotificationManager::Enable() {
    // The delay is worked out afresh: an entry set for 600 seconds and enabled again 200 seconds
    // later is scheduled with 400.
    for (const auto& [type, entry] : _entries)
        PushNotificationRegister::SetLocalNotification(
            static_cast<int>(type), entry.title.value_or(""), entry.message, entry.Delay());
}

void PushNotificationManager::Disable() {
    Clear();
}

}  // namespace Kiln::Services
