/*
 * Moves components between their states and calls the hooks that belong to each change. Refresh
 * compares whether a component should run with whether it does; one running for the first time is
 * queued, and enters the update lists only after RunStarts has called its OnStart. Each component
 * remembers its slot in those lists, so leaving them needs no search. Destroying only marks and
 * queues, and RunDestruction later calls the last hooks and frees what was queued.
 */
#include "engine/core/lifecycle.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
// One failing component must not stop the others' hooks in this frame.
template <class Hook>
void Call(const char* hook, Component& component, Hook&& run) {
    try {
        run();
    } catch (const std::exception& error) {
        Log::Error(std::string(hook) + " failed on '" + component.Owner().Name() +
                   "': " + error.what());
    } catch (...) {
        Log::Error(std::string(hook) + " failed on '" + component.Owner().Name() + "'");
    }
}
}  // namespace

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.Owner();
    if (object._activeInHierarchy && !component._created && !component._destroying) {
        // Set before the hook, so a Refresh caused from inside OnCreated does not create the
        // component twice.
        component._created = true;
        component.OnCreated();
    }
    // Worked out after OnCreated, since that hook may have disabled, deactivated or destroyed the
    // component.
    const bool run = object._activeInHierarchy && component._enabled && component._created &&
                     !component._destroying;
    if (run == component._running)
        return;
    // Stored before the hooks run, so a nested Refresh compares against the new state and does not
    // repeat the same hook.
    component._running = run;
    if (!run) {
        Unregister(component);
        component.OnDisabled();
        return;
    }
    component.OnEnabled();
    if (!component._running)
        return;  // OnEnabled switched it off again and was answered
    // A component that had its OnStart goes straight back to the update lists; any other must wait
    // for RunStarts.
    if (component._started) {
        Register(component);
    } else {
        QueueStart(component);
    }
}

void Lifecycle::SetTicks(Component& component, Ticks ticks) {
    // Leaves both lists and rejoins by the new flags. Before OnStart only the flags are stored,
    // and RunStarts registers by them.
    Unregister(component);
    component._ticks = ticks;
    if (component._running && component._started)
        Register(component);
}

void Lifecycle::QueueStart(Component& component) {
    // Keeps a single entry in the queue when a component is switched off and on again before the
    // starts run.
    if (component._startQueued)
        return;
    component._startQueued = true;
    _starts.emplace_back(&component);
}

void Lifecycle::Register(Component& component) {
    const auto ticks = static_cast<uint8_t>(component._ticks);
    // The slot check makes a second call harmless. That happens when OnStart disables and
    // re-enables its component: Refresh registers it, then RunStarts does so again.
    if ((ticks & uint8_t(Ticks::Update)) && component._updateSlot == Component::NoSlot) {
        component._updateSlot = _updaters.size();
        _updaters.push_back(&component);
    }
    if ((ticks & uint8_t(Ticks::LateUpdate)) && component._lateUpdateSlot == Component::NoSlot) {
        component._lateUpdateSlot = _lateUpdaters.size();
        _lateUpdaters.push_back(&component);
    }
}

void Lifecycle::RemoveSlot(std::vector<Component*>& list, size_t& slot, size_t Component::*member) {
    if (slot == Component::NoSlot)
        return;
    // The last entry fills the gap, so the order of the list is not kept: taking B from [A, B, C]
    // gives [A, C], with C's slot now 1. The slot is cleared at the very end because the removed
    // component may itself be the last one.
    Component* last = list.back();
    list[slot] = last;
    last->*member = slot;
    list.pop_back();
    slot = Component::NoSlot;
}

void Lifecycle::Unregister(Component& component) {
    RemoveSlot(_updaters, component._updateSlot, &Component::_updateSlot);
    RemoveSlot(_lateUpdaters, component._lateUpdateSlot, &Component::_lateUpdateSlot);
}

void Lifecycle::QueueDestroy(SceneObject& object) {
    if (object._destroying)
        return;
    struct Marker {
        static void Mark(SceneObject& o) {
            o._destroying = true;
            for (auto& component : o._components)
                component->_destroying = true;
            for (auto& child : o._children)
                Mark(*child);
        }
    };
    // The whole tree is marked at once, so its components get no more updates and later requests
    // for parts of it return early. Only the root is queued.
    Marker::Mark(object);
    _destroyObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component._destroying)
        return;
    component._destroying = true;
    _destroyComponents.emplace_back(&component);
}

void Lifecycle::RunStarts() {
    while (!_starts.empty()) {
        // The queue is swapped out first, so components queued by an OnStart do not disturb this
        // loop and get their turn in the next pass of the same call.
        std::vector<Weak<Component>> starts = std::exchange(_starts, {});
        for (auto& handle : starts) {
            Component* component = handle.Get();
            if (!component)
                continue;
            // Cleared even when the component is then skipped, so that enabling it later can queue
            // it again.
            component->_startQueued = false;
            if (!component->_running || component->_started || component->_destroying)
                continue;
            component->_started = true;
            Call("OnStart", *component, [component] { component->OnStart(); });
            if (component->_running)
                Register(*component);
        }
    }
}

void Lifecycle::RunUpdates() {
    // Updates may change the list, so the loop walks a copy. The slot check skips components that
    // left meanwhile, and newly registered ones wait for the next call. The copied pointers need
    // every component to stay alive until the loop ends.
    _snapshot = _updaters;
    for (Component* component : _snapshot) {
        if (component->_updateSlot != Component::NoSlot && !component->_destroying) {
            Call("Update", *component, [component] { component->Update(); });
        }
    }
}

void Lifecycle::RunLateUpdates() {
    _snapshot = _lateUpdaters;
    for (Component* component : _snapshot) {
        if (component->_lateUpdateSlot != Component::NoSlot && !component->_destroying) {
            Call("LateUpdate", *component, [component] { component->LateUpdate(); });
        }
    }
}

void Lifecycle::RunDestruction() {
    // Hooks may queue more destruction, so this repeats until both queues are empty. A weak handle
    // whose target went with an earlier tree is skipped.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::exchange(_destroyComponents, {});
        for (auto& handle : components) {
            if (Component* component = handle.Get())
                DestroyComponent(*component);
        }
        auto objects = std::exchange(_destroyObjects, {});
        for (auto& handle : objects) {
            if (SceneObject* object = handle.Get())
                DestroyTree(*object);
        }
    }
}

void Lifecycle::Stop(Component& component) {
    component._destroying = true;
    if (!component._running)
        return;
    // Cleared before OnDisabled, so a Refresh from inside the hook sees no change and does not
    // call it again.
    component._running = false;
    Unregister(component);
    component.OnDisabled();
}

void Lifecycle::DisableTree(SceneObject& object) {
    object._destroying = true;
    object._activeInHierarchy = false;
    // Indexing with a fresh size each time keeps the loop valid if a hook adds components or
    // children.
    for (size_t i = 0; i < object._components.size(); ++i)
        Stop(*object._components[i]);
    for (size_t i = 0; i < object._children.size(); ++i)
        DisableTree(*object._children[i]);
}

void Lifecycle::DestroyHooks(SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        component.KillRoutines();
        // Pairs OnDestroyed with an OnCreated that ran; clearing the flag first prevents a second
        // call.
        if (component._created) {
            component._created = false;
            component.OnDestroyed();
        }
    }
    for (size_t i = 0; i < object._children.size(); ++i)
        DestroyHooks(*object._children[i]);
}

void Lifecycle::DestroyTree(SceneObject& object) {
    // Every component hears OnDisabled before any hears OnDestroyed, so none of them meets a
    // half-destroyed neighbour that is still running.
    DisableTree(object);
    DestroyHooks(object);
    // Takes over ownership from the parent, so the tree is freed on leaving this method, after all
    // its hooks.
    std::unique_ptr<SceneObject> owned = object.Detach();
}

void Lifecycle::DestroyComponent(Component& component) {
    Stop(component);
    component.KillRoutines();
    if (component._created) {
        component._created = false;
        component.OnDestroyed();
    }
    auto& list = component._owner->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Held until the entry is erased, so the destructor runs with the list already in
            // order. The component is gone after this block.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

}  // namespace Engine
