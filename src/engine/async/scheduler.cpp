#include "engine/async/scheduler.h"

#include <utility>

namespace Engine {

namespace {
// Frame steps add up in floating point (six 1/60 s steps fall short of 0.1 s by one ulp).
constexpr double TimeTolerance = 1e-9;
}  // namespace

Scheduler& Scheduler::Current() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::ResumeNextFrame(Waiter waiter) {
    _nextFrame.push_back(std::move(waiter));
}

void Scheduler::ResumeAt(double appTime, Waiter waiter) {
    _timed.push(Timed{appTime, _order++, std::move(waiter)});
}

void Scheduler::ResumeAtEndOfFrame(Waiter waiter) {
    _endOfFrame.push_back(std::move(waiter));
}

void Scheduler::Wake(Waiter waiter) {
    ResumeOrPark(waiter);
}

void Scheduler::CallNextFrame(std::function<void()> callback) {
    _callbacks.push_back(std::move(callback));
}

void Scheduler::Bury(Task<> task) {
    _buried.push_back(std::move(task));
}

void Scheduler::ResumeOrPark(Waiter& waiter) {
    if (waiter.IsDead())
        return;
    if (waiter.IsPaused()) {
        _nextFrame.push_back(std::move(waiter));
        return;
    }
    waiter.handle.resume();
}

void Scheduler::RunDue(double appTime) {
    // Take everything that is due before resuming anything, so that a routine that waits again
    // from here is resumed in a later frame, not in this one.
    std::vector<Waiter> due = std::exchange(_nextFrame, {});
    while (!_timed.empty() && _timed.top().time <= appTime + TimeTolerance) {
        due.push_back(_timed.top().waiter);
        _timed.pop();
    }
    std::vector<std::function<void()>> callbacks = std::exchange(_callbacks, {});
    for (auto& callback : callbacks)
        callback();
    for (auto& waiter : due)
        ResumeOrPark(waiter);
}

void Scheduler::RunEndOfFrame() {
    std::vector<Waiter> due = std::exchange(_endOfFrame, {});
    for (auto& waiter : due) {
        if (!waiter.IsDead() && waiter.IsPaused()) {
            _endOfFrame.push_back(std::move(waiter));
            continue;
        }
        ResumeOrPark(waiter);
    }
}

void Scheduler::DestroyBuried() {
    // Destroying frames may bury more; those wait for the next call.
    std::vector<Task<>> buried = std::exchange(_buried, {});
}

size_t Scheduler::WaitingCount() const {
    return _nextFrame.size() + _endOfFrame.size() + _timed.size() + _callbacks.size();
}

void Scheduler::Clear() {
    _nextFrame.clear();
    _endOfFrame.clear();
    _timed = {};
    _callbacks.clear();
    _buried.clear();
}

}  // namespace Engine
