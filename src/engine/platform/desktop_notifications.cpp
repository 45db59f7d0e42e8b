#include "engine/platform/desktop_notifications.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/platform/process.h"

namespace Engine::Platform {

namespace {

// Waits by the wall clock in short naps, so that a suspended machine still notifies on time
// after it wakes. Arguments arrive as positional parameters: nothing of the message is parsed.
constexpr const char* kWaitThenNotify =
    "due=$(( $(date +%s) + $1 ))\n"
    "while now=$(date +%s); [ \"$now\" -lt \"$due\" ]; do\n"
    "  left=$((due - now)); [ \"$left\" -gt 30 ] && left=30\n"
    "  sleep \"$left\"\n"
    "done\n"
    "exec \"$4\" --app-name=\"$5\" -- \"$2\" \"$3\"\n";

bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    return ::access(fmt::format("/run/user/{}/bus", ::getuid()).c_str(), F_OK) == 0;
}

// The arguments of the process with this pid, or empty when it is gone.
std::vector<std::string> CommandLineOf(pid_t pid) {
    std::ifstream in(fmt::format("/proc/{}/cmdline", pid), std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0'))
        arguments.push_back(argument);
    return arguments;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path folder, std::string notifier,
                                           bool needsSessionBus)
    : _folder(std::move(folder)),
      _notifier(std::move(notifier)),
      _needsSessionBus(needsSessionBus) {}

std::string DesktopNotifications::ProcessName(int id) {
    return fmt::format("{}-notification-{}", AppIdentity::Get().id, id);
}

std::filesystem::path DesktopNotifications::PidFile(int id) const {
    return _folder / fmt::format("{}.pid", id);
}

bool DesktopNotifications::NotifierAvailable() const {
    return FindInPath(_notifier) && (!_needsSessionBus || HasSessionBus());
}

void DesktopNotifications::SetLocalNotification(const std::string& title,
                                                const std::string& subtitle,
                                                const std::string& message, int id,
                                                int delaySeconds) {
    CancelNotifications(id);
    if (delaySeconds <= 0) {
        Log::Info(fmt::format("Notification {} is already due; it is not shown.", id));
        return;
    }
    if (!NotifierAvailable()) {
        Log::Warning(fmt::format(
            "This desktop offers no notification service ({} or a session bus is missing); "
            "notification {} will not be shown: {}",
            _notifier, id, message));
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::string& appTitle = AppIdentity::Get().title;
    const std::string summary = !title.empty() ? title : !subtitle.empty() ? subtitle : appTitle;
    const pid_t waiter =
        SpawnDetached({"/bin/sh", "-c", kWaitThenNotify, ProcessName(id),
                       std::to_string(delaySeconds), summary, message, _notifier, appTitle});
    if (waiter <= 0) {
        Log::Error(
            fmt::format("Notification {} could not be scheduled: {}", id, std::strerror(errno)));
        return;
    }
    const auto file = PidFile(id);
    const auto temporary = file.string() + ".new";
    std::ofstream(temporary) << waiter << '\n';
    std::filesystem::rename(temporary, file, error);
    if (error)
        Log::Error(fmt::format("Notification {}: cannot record it in {}: {}", id, file.string(),
                               error.message()));
}

void DesktopNotifications::CancelNotifications(int id) {
    const auto file = PidFile(id);
    std::ifstream in(file);
    pid_t pid = 0;
    if (!(in >> pid) || pid <= 0)
        return;
    in.close();
    // Only a process that is still our waiter for this id is stopped; a reused pid is left alone.
    const auto arguments = CommandLineOf(pid);
    if (arguments.size() > 3 && arguments[3] == ProcessName(id))
        ::kill(-pid, SIGTERM);
    std::error_code error;
    std::filesystem::remove(file, error);
}

}  // namespace Engine::Platform
