/*
 * Passes a component's state changes to the world's lifecycle and owns its routines. StartRoutine
 * wraps a coroutine in a guard that logs failures, binds it to a shared context and runs its first
 * step if the context allows. A routine stopped by hand is handed to the scheduler to be freed
 * later, while the destructor frees those still listed at once.
 */
#include "engine/core/component.h"

#include <exception>

#include "engine/async/scheduler.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
RoutineId NextRoutineId() {
    static RoutineId next = 1;
    return next++;
}

// The outermost frame of every routine: the place where a failure stops, so none leaves it.
Task<> Guarded(Task<> routine, Weak<Component> owner) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        // The component may be gone when the failure is caught, so its name is looked up through
        // the weak pointer and falls back to '?'.
        const Component* component = owner.Get();
        Log::Error(std::string("routine failed on '") +
                   (component ? component->Owner().Name() : std::string("?")) +
                   "': " + error.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
}
}  // namespace

Component::~Component() {
    KillRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (_owner)
        World::Current().GetLifecycle().Refresh(*this);
    MarkDrawChanged(true);
}

void Component::Destroy() {
    World::Current().GetLifecycle().QueueDestroy(*this);
    MarkDrawChanged(true);
}

void Component::MarkDrawChanged(bool placement) {
    if (_owner)
        _owner->MarkDrawChanged(placement);
}

void Component::SetTicks(Ticks ticks) {
    if (_ticks == ticks)
        return;
    World::Current().GetLifecycle().SetTicks(*this, ticks);
}

RoutineId Component::StartRoutine(Task<> routine, WhileDisabled whileDisabled) {
    // Finished routines leave the list here; without this, a component that keeps starting short
    // ones would grow without end.
    PruneFinishedRoutines();
    auto context = std::make_shared<RoutineContext>();
    if (whileDisabled == WhileDisabled::Pause) {
        // Held weakly, since the context is shared and can outlive the component; once it is gone
        // the check says no.
        context->canRun = [owner = Weak<Component>(this)] {
            const Component* component = owner.Get();
            return component &&
                   (component->IsActiveAndEnabled() || component->Owner().InLoadStep());
        };
    }
    const RoutineId id = NextRoutineId();
    _routines.push_back(
        OwnedRoutine{id, context, Guarded(std::move(routine), Weak<Component>(this))});
    Task<>& task = _routines.back().task;
    task.Bind(context);
    // Resume through the handle: the first step may start or stop routines and move the list.
    Waiter first = task.FirstStep();
    if (context->MayRun()) {
        first.handle.resume();
    } else {
        Scheduler::Current().ResumeNextFrame(first);
    }
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto it = _routines.begin(); it != _routines.end(); ++it) {
        if (it->id != id)
            continue;
        // The routine may be stopping itself, and a coroutine frame must not be destroyed while it
        // runs. So it is flagged and its task handed over instead of destroyed here.
        it->context->stopped = true;
        Scheduler::Current().Bury(std::move(it->task));
        _routines.erase(it);
        return;
    }
}

void Component::StopAllRoutines() {
    for (auto& owned : _routines) {
        owned.context->stopped = true;
        Scheduler::Current().Bury(std::move(owned.task));
    }
    _routines.clear();
}

size_t Component::RunningRoutineCount() const {
    size_t count = 0;
    for (const auto& owned : _routines)
        count += !owned.task.IsDone();
    return count;
}

void Component::KillRoutines() {
    // The contexts are all flagged before the first task is destroyed, so code run by those
    // destructors finds the routines already stopped.
    for (auto& owned : _routines)
        owned.context->stopped = true;
    _routines.clear();
}

void Component::PruneFinishedRoutines() {
    std::erase_if(_routines, [](const OwnedRoutine& owned) { return owned.task.IsDone(); });
}

}  // namespace Engine
