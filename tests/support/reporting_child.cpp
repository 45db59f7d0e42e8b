/*
 * Forks a child that shares one pipe with the test: the child passes the write end to `work`, and
 * the parent wraps the read end in a stdio stream. The destructor goes through KillAfter, which
 * forgets the pid once it has waited for it, so a child the test already killed is not signalled
 * again.
 */
#include "support/reporting_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

namespace Testing {

ReportingChild::ReportingChild(const std::function<void(int reportFd)>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe failed: " << std::strerror(errno);
        return;
    }
    _child = ::fork();
    if (_child == 0) {
        ::close(pipeEnds[0]);
        work(pipeEnds[1]);
        // _exit skips the exit handlers and the stdio buffers copied from the test process, which
        // exit would run and flush a second time.
        _exit(0);
    }
    // Saved at once, since close may overwrite errno. The parent must also drop its copy of the
    // write end, or a reader would never see end of file after the child dies.
    const int forkError = errno;
    ::close(pipeEnds[1]);
    if (_child < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(forkError);
        ::close(pipeEnds[0]);
        return;
    }
    _reports = ::fdopen(pipeEnds[0], "r");
    if (!_reports) {
        ADD_FAILURE() << "fdopen failed: " << std::strerror(errno);
        ::close(pipeEnds[0]);
    }
}

ReportingChild::~ReportingChild() {
    if (_child > 0)
        KillAfter(std::chrono::microseconds(0));
    if (_reports)
        std::fclose(_reports);
}

int ReportingChild::KillAfter(std::chrono::microseconds delay) {
    std::this_thread::sleep_for(delay);
    int status = 0;
    if (_child > 0) {
        ::kill(_child, SIGKILL);
        ::waitpid(_child, &status, 0);
        _child = -1;
    }
    return status;
}

}  // namespace Testing
