#pragma once
// The bookkeeping behind the hooks: who still needs OnStart, who gets Update and LateUpdate, and
// what is to be destroyed at the end of the frame. Each frame visits a snapshot of the lists, so
// components created or destroyed meanwhile are safe.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace Engine {

class SceneObject;

class Lifecycle {
public:
    // Brings a component's created and enabled state in line with its object and flag.
    void Refresh(Component& component);
    void SetTicks(Component& component, Ticks ticks);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);

    // Frame loop steps.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();

    // Destroys a tree now, with its hooks; for the destruction step and for resetting the world.
    void DestroyTree(SceneObject& object);
    size_t UpdatingCount() const { return _updaters.size(); }
    bool HasPendingDestruction() const {
        return !_destroyObjects.empty() || !_destroyComponents.empty();
    }
    // Starts or destruction wait for the next frame.
    bool HasPendingWork() const { return !_starts.empty() || HasPendingDestruction(); }
    // Components enabled since this frame's starts: they have not started or updated yet.
    bool HasPendingStarts() const { return !_starts.empty(); }

private:
    void QueueStart(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    void Stop(Component& component);
    void DisableTree(SceneObject& object);
    void DestroyHooks(SceneObject& object);
    void DestroyComponent(Component& component);
    static void RemoveSlot(std::vector<Component*>& list, size_t& slot, size_t Component::*member);

    std::vector<Weak<Component>> _starts;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _snapshot;
    std::vector<Weak<SceneObject>> _destroyObjects;
    std::vector<Weak<Component>> _destroyComponents;
};

}  // namespace Engine
