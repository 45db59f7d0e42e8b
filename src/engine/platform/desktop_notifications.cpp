#include "engine/platform/desktop_notifications.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/platform/process.h"
#include "engine/prefs/user_folders.h"

namespace Engine::Platform {

namespace {

// Waits by the wall clock in short naps, so that a suspended machine still notifies on time
// after it wakes. Arguments arrive as positional parameters: nothing of the message is parsed.
// Only the waiter its record names goes on: one whose start was never recorded (the game killed
// in between, before a cancel could see it), or whose record or data folder is gone, ends at its
// next look. The first look comes after a second, long after the game records a waiter.
constexpr const char* kWaitThenNotify =
    "record=$6\n"
    "recorded() { read -r owner rest < \"$record\" 2>/dev/null && [ \"$owner\" = \"$$\" ]; }\n"
    "due=$(( $(date +%s) + $1 )); nap=1\n"
    "while now=$(date +%s); [ \"$now\" -lt \"$due\" ]; do\n"
    "  left=$((due - now)); [ \"$left\" -gt \"$nap\" ] && left=$nap; nap=30\n"
    "  sleep \"$left\"\n"
    "  recorded || exit 0\n"
    "done\n"
    // A start slow enough to find the time already up never looked at the record: look now, and
    // once more a second on for a record the game may still be writing.
    "recorded || { sleep 1; recorded; } || exit 0\n"
    "exec \"$4\" --app-name=\"$5\" -- \"$2\" \"$3\"\n";

// What the notifier needs of the game's environment (its session bus, display and language),
// and no more: the waiter outlives the game and should not carry its settings along.
std::vector<std::string> WaiterEnvironment() {
    static constexpr const char* kept[] = {
        "PATH",
        "HOME",
        "LANG",
        "LC_ALL",
        "LC_CTYPE",
        "DISPLAY",
        "WAYLAND_DISPLAY",
        "XDG_RUNTIME_DIR",
        "DBUS_SESSION_BUS_ADDRESS",
    };
    std::vector<std::string> environment;
    for (const char* name : kept) {
        if (const char* value = std::getenv(name))
            environment.push_back(fmt::format("{}={}", name, value));
    }
    return environment;
}

// Held while a waiter is started and recorded. The processes a start forks share it until the
// waiter has become its own program (the descriptor closes at exec), so a cancel that takes it
// finds every waiter by its command line, even one a game killed midway left half-started.
class StartLock {
public:
    explicit StartLock(const std::filesystem::path& folder)
        : _fd(::open((folder / "starting.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                     0600)) {
        // Bounded: a start takes milliseconds, and one stopped midway must not stop the game.
        for (int tries = 0; _fd >= 0 && ::flock(_fd, LOCK_EX | LOCK_NB) != 0 && tries < 200;
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~StartLock() {
        if (_fd >= 0)
            ::close(_fd);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int _fd;
};

// The whole command line of a process, its arguments split at their NULs; empty when it is gone.
std::vector<std::string> CommandLineOf(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0'))
        arguments.push_back(argument);
    return arguments;
}

bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    return ::access(fmt::format("/run/user/{}/bus", ::getuid()).c_str(), F_OK) == 0;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path folder, std::string notifier,
                                           bool needsSessionBus)
    // Absolute: the waiter reads its record from /, where it runs.
    : _folder(std::filesystem::absolute(folder)),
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
    const StartLock starting(_folder);
    const pid_t waiter = SpawnDetached(
        {"/bin/sh", "-c", kWaitThenNotify, ProcessName(id), std::to_string(delaySeconds), summary,
         message, _notifier, appTitle, PidFile(id).string()},
        WaiterEnvironment());
    if (waiter <= 0) {
        Log::Error(
            fmt::format("Notification {} could not be scheduled: {}", id, std::strerror(errno)));
        return;
    }
    Record(id, fmt::format("{}\n", waiter));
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

std::vector<pid_t> DesktopNotifications::Waiters(int id) const {
    // Found by their command line rather than by the record: a game killed between starting a
    // waiter and recording it leaves a waiter that no record names.
    const std::vector<std::string> expected = {"/bin/sh", "-c", kWaitThenNotify, ProcessName(id)};
    const std::string record = PidFile(id).string();
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        struct stat owner {};
        if (::stat(entry.path().c_str(), &owner) != 0 || owner.st_uid != ::geteuid())
            continue;
        const auto arguments = CommandLineOf(name);
        const auto pid = static_cast<pid_t>(std::stol(name));
        // The shell's subshells (each `$(date)`) carry its command line too; the waiter is the
        // one that leads their process group.
        if (arguments.size() == expected.size() + 6 &&
            std::equal(expected.begin(), expected.end(), arguments.begin()) &&
            arguments.back() == record && ::getpgid(pid) == pid)
            found.push_back(pid);
    }
    return found;
}

void DesktopNotifications::CancelNotifications(int id) {
    const StartLock starting(_folder);
    // Each waiter leads a process group of its own: its `sleep` goes with it.
    for (const pid_t waiter : Waiters(id))
        ::kill(-waiter, SIGTERM);
    const auto file = PidFile(id);
    ::unlink(file.c_str());
    ::unlink((file.string() + ".new").c_str());
}

}  // namespace Engine::Platform
