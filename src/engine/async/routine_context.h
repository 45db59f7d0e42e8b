#pragma once
// What every coroutine of one routine shares: whether it may run now and whether it was stopped.

#include <functional>
#include <memory>

namespace Engine {

struct RoutineContext {
    // Empty means always; an owner that pauses its routines while disabled answers false then.
    std::function<bool()> canRun;
    // Set when the owner stops or dies: pending waits are dropped, nothing resumes again.
    bool stopped = false;

    bool MayRun() const { return !canRun || canRun(); }
};

}  // namespace Engine
