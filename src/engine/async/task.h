#pragma once
// Task<T>: a C++20 coroutine that a routine runs, awaits or starts beside others. It starts
// suspended and runs when awaited or started; the Task object owns the coroutine frame (destroyed
// with it and on move-assignment). A failure inside is rethrown to whoever awaits the result.

#include <cassert>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/routine_context.h"
#include "engine/async/waiter.h"

namespace Engine {

class PromiseBase {
public:
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            PromiseBase& promise = self.promise();
            promise._done = true;
            if (auto next = std::exchange(promise._continuation, {}))
                return next;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    // The waiter that resumes this coroutine frame, for awaitables that park it somewhere.
    template <class P>
    static Waiter WaiterFor(std::coroutine_handle<P> handle) {
        PromiseBase& promise = handle.promise();
        return Waiter{handle, promise._alive, promise._context};
    }

    const std::shared_ptr<RoutineContext>& Context() const { return _context; }

private:
    template <class T>
    friend class Task;

    std::shared_ptr<RoutineContext> _context;
    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    std::shared_ptr<void> _alive = std::make_shared<char>();
    bool _started = false;
    bool _done = false;
};

template <class T>
class TaskPromise;

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return bool(_handle); }
    bool IsStarted() const { return _handle && Base()._started; }
    bool IsDone() const { return _handle && Base()._done; }
    bool Failed() const { return IsDone() && Base()._exception; }

    // Runs it now, up to its first wait, inside the given routine (none: a free-standing task).
    void Start(std::shared_ptr<RoutineContext> context = nullptr) {
        if (!_handle || Base()._started)
            return;
        Bind(std::move(context));
        _handle.resume();
    }
    // Marks it started inside the routine without running it: the caller resumes it later.
    void Bind(std::shared_ptr<RoutineContext> context) {
        Base()._context = std::move(context);
        Base()._started = true;
    }
    Waiter FirstStep() const { return PromiseBase::WaiterFor(_handle); }

    // The result of a finished task, moved out (take it once); rethrows what the task threw.
    decltype(auto) Result() {
        if (Base()._exception)
            std::rethrow_exception(Base()._exception);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_handle.promise()._value);
    }
    std::exception_ptr Exception() const { return _handle ? Base()._exception : nullptr; }

    auto operator co_await() & noexcept { return Awaiter{_handle}; }
    auto operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise()._done; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
            PromiseBase& promise = handle.promise();
            promise._continuation = caller;
            if (promise._started)
                return std::noop_coroutine();  // already running beside us
            promise._context = static_cast<PromiseBase&>(caller.promise()).Context();
            promise._started = true;
            return handle;
        }
        decltype(auto) await_resume() {
            assert(handle && "awaited an empty task");
            if (handle.promise()._exception)
                std::rethrow_exception(handle.promise()._exception);
            if constexpr (!std::is_void_v<T>)
                return std::move(*handle.promise()._value);
        }
    };

    PromiseBase& Base() const { return _handle.promise(); }
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

template <class T>
class TaskPromise : public PromiseBase {
public:
    Task<T> get_return_object() {
        return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
    }
    template <class V>
    void return_value(V&& value) {
        _value.emplace(std::forward<V>(value));
    }

    std::optional<T> _value;
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object() {
        return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
    }
    void return_void() {}
};

}  // namespace Engine
