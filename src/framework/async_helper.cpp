/*
 * Wraps an operation in an outer routine that polls it once per frame and logs the exception it
 * ended with.
 */
#include "framework/async_helper.h"

#include <exception>
#include <string>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"

namespace {

void LogFailure(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the exception's type, and so to its message.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("asynchronous operation failed: ") + error.what());
    } catch (...) {
        Engine::Log::Error("asynchronous operation failed");
    }
}

Engine::Task<> RunUntilFinished(AsyncHelper::TaskFactory taskFactory) {
    Engine::Task<> operation = taskFactory();
    operation.Start(co_await Engine::CurrentRoutine{});
    // An operation that finishes during Start skips the loop and costs no extra frame.
    while (operation.IsValid() && !operation.IsDone())
        co_await Engine::NextFrame{};
    if (auto failure = operation.Exception())
        LogFailure(failure);
}

}  // namespace

void AsyncHelper::AsyncRun(Engine::Component& component, TaskFactory taskFactory) {
    // An empty factory would throw when the routine called it.
    if (!taskFactory)
        return;
    component.StartRoutine(RunUntilFinished(std::move(taskFactory)));
}
