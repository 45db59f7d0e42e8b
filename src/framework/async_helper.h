#pragma once
// Runs an asynchronous operation as a routine of a component, so that it ends with it.

#include <functional>

#include "engine/async/task.h"
#include "engine/core/component.h"

class AsyncHelper {
public:
    using TaskFactory = std::function<Engine::Task<>()>;

    // Calls `taskFactory` once at the routine's first step, then looks every frame whether the
    // operation has finished. A failure is logged; nothing else is reported.
    static void AsyncRun(Engine::Component& component, TaskFactory taskFactory);
};
