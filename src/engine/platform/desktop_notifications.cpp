#include "engine/platform/desktop_notifications.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/platform/process.h"
#include "engine/prefs/user_folders.h"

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

// A process's start time in clock ticks since boot, fixed at its fork and kept across exec;
// none when it is gone. With the boot's id it tells a waiter from whatever later got its pid.
std::optional<unsigned long long> StartTimeOf(pid_t pid) {
    std::ifstream in(fmt::format("/proc/{}/stat", pid));
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The name in parentheses may hold spaces; the fields after it are plain numbers.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long startTime = 0;
    if (!(fields >> startTime))
        return std::nullopt;
    return startTime;
}

std::string BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    in >> id;
    return id;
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
    std::string why;
    if (!UserFolders::MakePrivateFolder(_folder, why)) {
        Log::Error(fmt::format("Notification {} could not be scheduled: {}", id, why));
        return;
    }
    const std::string& appTitle = AppIdentity::Get().title;
    const std::string summary = !title.empty() ? title : !subtitle.empty() ? subtitle : appTitle;
    const pid_t waiter =
        SpawnDetached({"/bin/sh", "-c", kWaitThenNotify, ProcessName(id),
                       std::to_string(delaySeconds), summary, message, _notifier, appTitle});
    const auto startTime = waiter > 0 ? StartTimeOf(waiter) : std::nullopt;
    if (!startTime) {
        Log::Error(
            fmt::format("Notification {} could not be scheduled: {}", id, std::strerror(errno)));
        return;
    }
    Record(id, fmt::format("{} {} {}\n", waiter, *startTime, BootId()));
}

// Written aside and renamed over the record, so that a cancel reads a whole one or none; the
// aside file is created afresh and never through a link someone planted in its place.
void DesktopNotifications::Record(int id, const std::string& line) const {
    const auto file = PidFile(id);
    const auto temporary = file.string() + ".new";
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written =
        fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const int writeError = errno;
    if (fd >= 0)
        ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error(fmt::format("Notification {}: cannot record it in {}: {}", id, file.string(),
                               std::strerror(written ? errno : writeError)));
        ::unlink(temporary.c_str());
    }
}

void DesktopNotifications::CancelNotifications(int id) {
    const auto file = PidFile(id);
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    char buffer[128] = {};
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    std::istringstream record(std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0));
    pid_t pid = 0;
    unsigned long long startTime = 0;
    std::string bootId;
    // Only the very process that was started for this id in this boot is stopped: a reused pid,
    // or any other process that happens to carry the waiter's name, has another start time.
    if (record >> pid >> startTime >> bootId && pid > 0 && bootId == BootId() &&
        StartTimeOf(pid) == startTime)
        ::kill(-pid, SIGTERM);
    ::unlink(file.c_str());
}

}  // namespace Engine::Platform
