#pragma once
// A component: behaviour attached to a scene object, with the engine's lifecycle hooks.
//
// Hook order for one component:
//   OnCreated   once, when its object is first active in the hierarchy (at once when added to an
//               active object; after every field is bound when instantiated from a layout)
//   OnEnabled   each time it becomes active and enabled (right after OnCreated the first time)
//   OnStart     once, in the frame loop's start step before its first Update
//   Update      every frame, after the start step, while active and enabled (opt in: SetTicks)
//   LateUpdate  every frame after all updates and due routines (opt in: SetTicks)
//   OnDisabled  each time it stops being active and enabled, and before it is destroyed
//   OnDestroyed once, at the end of the frame in which it (or its object) was destroyed;
//               only for a component whose OnCreated ran
// Across a tree, OnCreated/OnEnabled and OnDisabled/OnDestroyed go parent first, then children
// in order; within an object, components in the order they were added.

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/core/watched.h"

namespace Engine {

class SceneObject;
class Lifecycle;

enum class Ticks : uint8_t { None = 0, Update = 1, LateUpdate = 2, Both = 3 };

// What a routine does while its component is disabled or its object inactive.
enum class WhileDisabled {
    // It waits: nothing resumes until the component runs again (the default). It goes on while
    // its object is in a load step (SceneObject::InLoadStep), which runs before it is active.
    Pause,
    Run,  // it goes on
};

using RoutineId = uint64_t;

class Component : public Object, public Watcher {
public:
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return _running; }
    bool IsDestroying() const { return _destroying; }
    // Marks this component alone for destruction at the end of the frame (its object stays).
    void Destroy();

    // Starts a routine owned by this component: it runs at once up to its first wait (or, when
    // paused, from the frame in which the component runs again) and dies with the component
    // without being resumed. A failure inside is logged.
    RoutineId StartRoutine(Task<> routine, WhileDisabled whileDisabled = WhileDisabled::Pause);
    // The routine stops at its next wait; its frames are freed at the end of the frame.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Opts in to Update and LateUpdate; only components that do are visited every frame.
    void SetTicks(Ticks ticks);

    // What this component draws, or passes down to what is drawn below, changed.
    void MarkDrawChanged(bool placement = false);
    void WatchedChanged() override { MarkDrawChanged(); }

private:
    friend class SceneObject;
    friend class Lifecycle;

    struct OwnedRoutine {
        RoutineId id;
        std::shared_ptr<RoutineContext> context;
        Task<> task;
    };
    void KillRoutines();
    void PruneFinishedRoutines();

    SceneObject* _owner = nullptr;
    std::vector<OwnedRoutine> _routines;
    Ticks _ticks = Ticks::None;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    static constexpr size_t NoSlot = ~size_t(0);
    size_t _updateSlot = NoSlot;
    size_t _lateUpdateSlot = NoSlot;
};

}  // namespace Engine
