/*
 * Holds the longer waits: delays on the app clock, polling of a condition, and tasks run side by
 * side.
 */
#include "engine/async/awaitables.h"

#include "engine/time/clock.h"

namespace Engine {

void Delay::Schedule(Waiter waiter) const {
    if (seconds <= 0) {
        Scheduler::Current().ResumeNextFrame(std::move(waiter));
        return;
    }
    Scheduler::Current().ResumeAt(Time::Current().AppTime() + seconds, std::move(waiter));
}

Task<> WaitUntil(std::function<bool()> condition, double period) {
    // Tested before the first wait, so a condition that already holds costs no frame.
    while (!condition()) {
        if (period > 0) {
            co_await Delay(period);
        } else {
            co_await NextFrame();
        }
    }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    auto context = co_await CurrentRoutine{};
    // Starts them all before awaiting one, so that their waits overlap.
    for (auto& task : tasks)
        task.Start(context);
    for (auto& task : tasks) {
        if (!task.IsDone())
            co_await task;
    }
    for (auto& task : tasks)
        task.Result();
}

}  // namespace Engine
