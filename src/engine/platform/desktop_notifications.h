#pragma once
// Local notifications on a Linux desktop. Each pending notification is a small detached process
// that waits for its moment and then runs `notify-send`, so it fires after the game has closed.
// Its pid is kept in a file per id in the data folder's own folder; the waiter notifies only
// while that record names it, and a later run of the game on that data folder withdraws it.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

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
    // The waiters of this folder for `id` that are still running, recorded or not.
    std::vector<pid_t> Waiters(int id) const;

private:
    std::filesystem::path PidFile(int id) const;
    void Record(int id, const std::string& line) const;
    bool NotifierAvailable() const;

    std::filesystem::path _folder;
    std::string _notifier;
    bool _needsSessionBus;
};

}  // namespace Engine::Platform
