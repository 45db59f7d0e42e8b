#pragma once
// Pending<T>: a result that arrives later (a load, a dialog's answer). Poll it with IsDone and
// Result, or `co_await` it from a routine. Copies share one result; it is set once.

#include <cassert>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"

namespace Engine {

template <class T>
class Pending {
public:
    Pending() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->value.has_value(); }
    const T& Result() const {
        assert(IsDone());
        return *_state->value;
    }
    float Progress() const { return IsDone() ? 1.0f : _state->progress; }
    void SetProgress(float progress) { _state->progress = progress; }

    // Sets the result and resumes every routine awaiting it; a second call is ignored.
    void Complete(T value) {
        if (IsDone())
            return;
        _state->value.emplace(std::move(value));
        std::vector<Waiter> waiters = std::exchange(_state->waiters, {});
        for (auto& waiter : waiters)
            Scheduler::Current().Wake(std::move(waiter));
    }

    auto operator co_await() const noexcept { return Awaiter{_state}; }

private:
    struct State {
        std::optional<T> value;
        std::vector<Waiter> waiters;
        float progress = 0;
    };
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            state->waiters.push_back(PromiseBase::WaiterFor(handle));
        }
        T await_resume() const { return *state->value; }
    };

    std::shared_ptr<State> _state;
};

}  // namespace Engine
