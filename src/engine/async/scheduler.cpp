/*
 * Keeps waiting routines in one queue per frame step and resumes them when the frame loop runs
 * that step. RunDue takes the next-frame and timed waiters, RunEndOfFrame the rest, and both go
 * through ResumeOrPark, which drops dead waiters and parks paused ones. RunDue has to come first
 * in a frame because it restarts the count that RunEndOfFrame adds to.
 */
#include "engine/async/scheduler.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
// Frame steps add up in floating point (six 1/60 s steps fall short of 0.1 s by one ulp).
constexpr double TimeTolerance = 1e-9;
}  // namespace

void Scheduler::ResumeNextFrame(Waiter waiter) {
    _nextFrame.push_back(std::move(waiter));
}

void Scheduler::ResumeAt(double appTime, Waiter waiter) {
    // The rising order number breaks ties, so waits for the same time resume in the order they
    // were asked for.
    _timed.push(Timed{appTime, _order++, std::move(waiter)});
}

void Scheduler::ResumeAtEndOfFrame(Waiter waiter) {
    _endOfFrame.push_back(std::move(waiter));
}

void Scheduler::Wake(Waiter waiter) {
    ResumeOrPark(waiter);
}

void Scheduler::WakeAt(double appTime) {
    _wakes.insert(appTime);
}

void Scheduler::CallNextFrame(std::function<void()> callback) {
    _callbacks.push_back(std::move(callback));
}

void Scheduler::Bury(Task<> task) {
    _buried.push_back(std::move(task));
}

bool Scheduler::ResumeOrPark(Waiter& waiter) {
    if (waiter.IsDead())
        return false;
    if (waiter.IsPaused()) {
        _nextFrame.push_back(std::move(waiter));
        return false;
    }
    waiter.handle.resume();
    return true;
}

void Scheduler::RunDue(double appTime) {
    // Take everything that is due before resuming anything, so that a routine that waits again
    // from here is resumed in a later frame, not in this one.
    std::vector<Waiter> due = std::exchange(_nextFrame, {});
    while (!_timed.empty() && _timed.top().time <= appTime + TimeTolerance) {
        // Copied, not moved, because top() of a priority_queue gives a const reference.
        due.push_back(_timed.top().waiter);
        _timed.pop();
    }
    std::vector<std::function<void()>> callbacks = std::exchange(_callbacks, {});
    _resumed = callbacks.size();
    // Callbacks run before the waiters. A load that completes here wakes its routines at once,
    // within this step.
    for (auto& callback : callbacks)
        callback();
    for (auto& waiter : due)
        _resumed += ResumeOrPark(waiter) ? 1 : 0;
}

void Scheduler::TakeWakes(double appTime) {
    // Has to run before the frame's own work, or a wake asked for during the frame for a time
    // already reached would be erased unanswered.
    _wakes.erase(_wakes.begin(), _wakes.upper_bound(appTime + TimeTolerance));
}

void Scheduler::RunEndOfFrame() {
    std::vector<Waiter> due = std::exchange(_endOfFrame, {});
    for (auto& waiter : due) {
        if (!waiter.IsDead() && waiter.IsPaused()) {
            // Put back here because ResumeOrPark would move it to the next-frame queue, and it
            // would then resume before rendering instead of after.
            _endOfFrame.push_back(std::move(waiter));
            continue;
        }
        _resumed += ResumeOrPark(waiter) ? 1 : 0;
    }
}

// The frames are destroyed as the local vector goes out of scope, so no coroutine in them may be
// running during the call.
void Scheduler::DestroyBuried() {
    // Destroying frames may bury more; those wait for the next call.
    std::vector<Task<>> buried = std::exchange(_buried, {});
}

std::optional<double> Scheduler::NextDue(double now) const {
    const auto runnable = [](const std::vector<Waiter>& waiters) {
        return std::any_of(waiters.begin(), waiters.end(), [](const Waiter& waiter) {
            return !waiter.IsDead() && !waiter.IsPaused();
        });
    };
    const bool nextFrame = !_callbacks.empty() || runnable(_nextFrame) || runnable(_endOfFrame);
    if (nextFrame)
        return now;
    std::optional<double> due;
    if (!_timed.empty())
        due = _timed.top().time;
    // The earlier of the two wins: a routine due at 5.0 and a wake at 3.0 give 3.0.
    if (!_wakes.empty() && (!due || *_wakes.begin() < *due))
        due = *_wakes.begin();
    return due;
}

size_t Scheduler::WaitingCount() const {
    // Paused waiters still queued are counted; wakes and buried tasks are not.
    return _nextFrame.size() + _endOfFrame.size() + _timed.size() + _callbacks.size();
}

void Scheduler::Clear() {
    _nextFrame.clear();
    _endOfFrame.clear();
    _timed = {};
    _callbacks.clear();
    _buried.clear();
    _wakes.clear();
}

}  // namespace Engine
