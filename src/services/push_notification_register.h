#pragma once
// The bridge to the device's notification plugin, with the log lines that trace every call.

#include <string>

namespace Kiln::Services {

class PushNotificationRegister {
public:
    static bool IsEnabled() { return true; }
    static void SetLocalNotification(int id, const std::string& title, const std::string& message,
                                     int delaySeconds);
    static void CancelNotification(int id);
};

}  // namespace Kiln::Services
