#pragma once
// Local notifications on a Linux desktop. Each pending notification is a small detached process
// that waits for its moment and then runs `notify-send`, so it fires after the game has closed.
// Its pid, start time and boot are kept in a file per id in the data folder's own folder, which
// is how a later run of the game on that data folder withdraws it.

#include <filesystem>

#include "engine/platform/notification_plugin.h"

namespace Engine::Platform {

class DesktopNotifications final : public NotificationPlugin {
public:
    // `folder` keeps the pid files; `notifier` is the program that shows a notification, called
    // as `notifier --app-name=TITLE -- SUMMARY BODY` with the app's title; the real one also needs
    // a session bus.
    explicit DesktopNotifications(std::filesystem::path folder,
                                  std::string notifier = "notify-send",
                                  bool needsSessionBus = true);

    void SetLocalNotification(const std::string& title, const std::string& subtitle,
                              const std::string& message, int id, int delaySeconds) override;
    void CancelNotifications(int id) override;

    // The program name pending processes carry, by which they are recognised.
    static std::string ProcessName(int id);

private:
    std::filesystem::path PidFile(int id) const;
    void Record(int id, const std::string& line) const;
    bool NotifierAvailable() const;

    std::filesystem::path _folder;
    std::string _notifier;
    bool _needsSessionBus;
};

}  // namespace Engine::Platform
