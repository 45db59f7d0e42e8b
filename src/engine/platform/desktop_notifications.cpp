#include "engine/platform/desktop_notifications.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"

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

bool FindInPath(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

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

// Starts the waiting process detached from the game (own session and process group) and returns
// its pid, or -1.
pid_t SpawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return -1;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return -1;
    }
    if (middle == 0) {
        ::setsid();
        const pid_t waiter = ::fork();
        if (waiter == 0) {
            ::setpgid(0, 0);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        [[maybe_unused]] auto written = ::write(report[1], &waiter, sizeof waiter);
        ::_exit(0);
    }
    ::close(report[1]);
    pid_t waiter = -1;
    if (::read(report[0], &waiter, sizeof waiter) != static_cast<ssize_t>(sizeof waiter))
        waiter = -1;
    // The pipe reaches its end once the waiter has exec'd (close-on-exec): from then on its
    // command line names it, which is what a cancel checks.
    char rest = 0;
    while (::read(report[0], &rest, 1) > 0) {
    }
    ::close(report[0]);
    ::waitpid(middle, nullptr, 0);
    return waiter;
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
