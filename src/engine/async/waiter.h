#pragma once
// A suspended coroutine waiting to be resumed, with what it takes to know that it still may be.

#include <coroutine>
#include <memory>

#include "engine/async/routine_context.h"

namespace Engine {

struct Waiter {
    std::coroutine_handle<> handle;
    std::weak_ptr<void> frameAlive;  // expires when the coroutine frame is destroyed
    std::shared_ptr<RoutineContext> context;

    bool IsDead() const { return frameAlive.expired() || (context && context->stopped); }
    bool IsPaused() const { return context && !context->MayRun(); }
};

}  // namespace Engine
