/*
 * Starts helper programs by forking and exec'ing an argument vector. SpawnDetached forks twice, so
 * the helper becomes no child of the game, and uses a close-on-exec pipe to learn the helper's pid
 * and whether its exec worked. OutputOf forks once, collects the child's standard output through a
 * pipe and judges it by its exit status. Both build their pointer arrays before forking and close
 * their own write end before reading, since a read only sees the end of a pipe when no writer is
 * left.
 */
#include "engine/platform/process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace Engine::Platform {

// A name with a slash skips the search, as exec does. Otherwise the first folder holding an
// executable entry decides: with PATH "/a::/b" the folders tried are /a and /b, the empty one
// between them being passed over.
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

namespace {

// A helper program must not keep the game's files open (the log, the store) nor inherit its
// signal settings.
void PrepareChildForExec() {
    // The descriptors are marked rather than closed, because the pipe's write end must stay usable
    // to report a failed exec. Where close_range is refused, the loop marks descriptors 3 to 65535
    // one at a time.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (int fd = 3; fd < 65536; ++fd)
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    // Blocked and ignored signals survive an exec, so without this reset the helper could be deaf
    // to SIGTERM or SIGHUP.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
}

// What the middle process reports through the pipe: the started pid, or the exec's errno.
struct Report {
    pid_t pid = -1;
    int error = 0;
};

// The pointers borrow the strings' own storage, so `texts` must outlive the result and stay
// unchanged. The closing null is how exec finds the end of the list.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const auto& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t SpawnDetached(const std::vector<std::string>& arguments,
                    const std::optional<std::vector<std::string>>& environment) {
    if (arguments.empty()) {
        errno = EINVAL;
        return -1;
    }
    auto argv = NullTerminated(arguments);
    auto envp = environment ? NullTerminated(*environment) : std::vector<char*>();
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    // The middle process exits right after its own fork. The helper is then handed to another
    // parent to reap, and the game has only the short-lived middle one to wait for.
    const pid_t middle = ::fork();
    if (middle < 0) {
        // Kept aside because the close calls may overwrite errno.
        const int error = errno;
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        errno = error;
        return -1;
    }
    if (middle == 0) {
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setpgid(0, 0);
            PrepareChildForExec();
            const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // Not the game's folder: a helper that outlives the game must not hold it in use.
            [[maybe_unused]] const int moved = ::chdir("/");
            if (environment)
                ::execvpe(argv[0], argv.data(), envp.data());
            else
                ::execvp(argv[0], argv.data());
            // Reached only when exec failed, as a successful exec never returns.
            const Report failed{-1, errno};
            [[maybe_unused]] auto written = ::write(pipeEnds[1], &failed, sizeof failed);
            ::_exit(127);
        }
        // This report and the child's failure report may arrive in either order. If the failure
        // comes first, the parent reads pid -1 and stops there; if second, the parent's second
        // read picks it up. Both end in the exec's errno.
        const Report started{child, child < 0 ? errno : 0};
        [[maybe_unused]] auto written = ::write(pipeEnds[1], &started, sizeof started);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Report started;
    if (::read(pipeEnds[0], &started, sizeof started) != static_cast<ssize_t>(sizeof started))
        started = {-1, EIO};
    // The pipe reaches its end once the child has exec'd (close-on-exec) or failed; a failure
    // writes its errno first.
    Report failed;
    if (started.pid > 0 &&
        ::read(pipeEnds[0], &failed, sizeof failed) == static_cast<ssize_t>(sizeof failed)) {
        started = {-1, failed.error};
    }
    ::close(pipeEnds[0]);
    ::waitpid(middle, nullptr, 0);
    // errno is set last, after the close and waitpid calls that could change it.
    if (started.pid <= 0) {
        errno = started.error != 0 ? started.error : EIO;
        return -1;
    }
    return started.pid;
}

std::optional<std::string> OutputOf(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return std::nullopt;
    auto argv = NullTerminated(arguments);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(pipeEnds[1], 1);
        ::dup2(null, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // The pipe is drained before waiting: a child that writes more than the pipe holds would
    // block, and a parent already in waitpid would never return.
    std::string output;
    char buffer[512];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    // A failed exec ends in status 127 and so also yields none, as does a child killed by a
    // signal, whatever it had printed before.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

}  // namespace Engine::Platform
