#pragma once
// A forked child that runs `work` with the write end of a pipe to report on, and that the test
// kills at a moment of its choosing, as a power cut or the system's out-of-memory killer would.
// A child still running when this goes is killed and reaped, so a failed test leaves none behind.

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace Testing {

class ReportingChild {
public:
    // `work` never returns while the child is wanted; the child ends when it does.
    explicit ReportingChild(const std::function<void(int reportFd)>& work);
    ~ReportingChild();
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // False when the pipe or the fork failed.
    bool Started() const { return _reports != nullptr; }
    // The child's reports, readable also after the kill up to the last one it wrote.
    FILE* Reports() const { return _reports; }
    // Waits `delay`, sends SIGKILL and reaps the child: its wait status.
    int KillAfter(std::chrono::microseconds delay);

private:
    pid_t _child = -1;
    FILE* _reports = nullptr;
};

}  // namespace Testing
