#pragma once
// Routes the primary pointer to the UI: hit tests each press against the visible graphics
// (disabled hit targets and raycasters let it through, which is how screens freeze), then sends
// down, up, click (down and up on the same target, no drag in between), begin drag, drag, end
// drag, enter and exit. Tracks the selected object. Runs in the frame loop's pointer step.

#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class EventSystem {
public:
    static EventSystem& Current();

    // Distance in canvas units a held pointer must move before a drag begins.
    float dragThreshold = 10;

    void Process(World& world, const InputState& input);

    SceneObject* SelectedObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (none clears the selection).
    void SetSelectedObject(SceneObject* object);
    // The pointer as the handlers saw it last.
    const PointerEventData& Pointer() const { return _pointer; }
    bool IsPointerOver(const SceneObject& object) const;
    // Forgets the press, drag, hover and selection (a new test, a restarted app).
    void Reset();

private:
    void Press(World& world, Vector2 position);
    void Move(World& world, Vector2 position, double deltaTime);
    void Release(World& world, Vector2 position);
    void Hover(SceneObject* over);
    SceneObject* ObjectAt(World& world, Vector2 position);

    PointerEventData _pointer;
    Weak<SceneObject> _clickTarget;
    Weak<SceneObject> _dragTarget;
    Weak<SceneObject> _hoverTarget;
    Weak<SceneObject> _selected;
    bool _known = false;  // the pointer has a position at all
};

}  // namespace Engine
