#pragma once

namespace Kiln::Services {

// Kinds of local notification; the value is the notification's id on the device.
enum class LocalNotificationType { Broadcast = 1, DailyMission = 2 };

// Every kind, in declaration order.
inline constexpr LocalNotificationType kAllLocalNotificationTypes[] = {
    LocalNotificationType::Broadcast, LocalNotificationType::DailyMission};

}  // namespace Kiln::Services
