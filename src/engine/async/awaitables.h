#pragma once
// What a routine can wait for: `co_await NextFrame()`, `co_await Delay(0.1)` (seconds on the app
// clock), `co_await EndOfFrame()`, `co_await WaitUntil(condition, 0.01)`, `co_await task`,
// `co_await WhenAll(std::move(tasks))`.

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"

namespace Engine {

// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        Scheduler::Current().ResumeNextFrame(PromiseBase::WaiterFor(handle));
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose app time is at least `seconds` later than now; a delay of zero
// or less still waits for the next frame.
struct Delay {
    explicit Delay(double seconds) : seconds(seconds) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        Schedule(PromiseBase::WaiterFor(handle));
    }
    void await_resume() const noexcept {}

private:
    void Schedule(Waiter waiter) const;
};

// Resumes after this frame's rendering, the last step of the frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        Scheduler::Current().ResumeAtEndOfFrame(PromiseBase::WaiterFor(handle));
    }
    void await_resume() const noexcept {}
};

// The routine context of the awaiting coroutine, to start other tasks inside the same routine.
struct CurrentRoutine {
    std::shared_ptr<RoutineContext> context;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) noexcept {
        context = static_cast<PromiseBase&>(handle.promise()).Context();
        return false;
    }
    std::shared_ptr<RoutineContext> await_resume() { return std::move(context); }
};

// Looks at once, then every `period` seconds (every frame when zero) until the condition holds.
Task<> WaitUntil(std::function<bool()> condition, double period = 0);

// Starts every task beside the others, inside the awaiting routine, and finishes when all have;
// the results come in the order of the tasks. The first failure is rethrown once all finished.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto context = co_await CurrentRoutine{};
    for (auto& task : tasks)
        task.Start(context);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        if (!task.IsDone())
            co_await task;
    }
    for (auto& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

}  // namespace Engine
