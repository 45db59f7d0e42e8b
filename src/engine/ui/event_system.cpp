/*
 * Turns one frame's pointer input into handler calls on scene objects. Process runs a press, then
 * any movement, then a release, so a tap that starts and ends within one frame still goes through
 * the steps in order. Press picks the click and drag targets by climbing from the object hit; Move
 * and Release work from those stored targets, while hover follows what lies under the pointer now.
 * Movement is measured against the position the previous step left in _pointer, so each step must
 * store it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/time/clock.h"
#include "engine/ui/selection_handlers.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

namespace {

// The first object from `object` upwards with a component of the handler type.
template <class Handler>
SceneObject* HandlerObject(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        if (at->GetComponent<Handler>())
            return at;
    }
    return nullptr;
}

// Calls the handler on every component of the object that has one.
template <class Handler, class Call>
void Send(SceneObject* object, Call&& call) {
    if (!object || object->IsDestroying())
        return;
    for (Handler* handler : object->GetComponents<Handler>()) {
        // Handlers are looked up by interface, so a cast across to Component is needed to ask
        // whether one is enabled; a handler that is no component is skipped.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled())
            call(*handler);
    }
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void EventSystem::Reset() {
    // The threshold is a setting, not pointer state, so it outlives the reset.
    const float threshold = dragThreshold;
    *this = EventSystem();
    dragThreshold = threshold;
}

SceneObject* EventSystem::ObjectAt(World& world, Vector2 position) {
    const auto graphics = UiScene::Collect(world, CanvasViewport());
    Graphic* hit = UiScene::HitTest(graphics, position);
    return hit ? &hit->Owner() : nullptr;
}

void EventSystem::Process(World& world, const InputState& input) {
    const double deltaTime = Time::Current().DeltaTime();
    if (input.PointerWentDown()) {
        Press(world, input.PressPosition());
        _known = true;
    }
    const Vector2 position = input.PointerPosition();
    // A press this frame has already set _pointer.position to where it began, so a move in the
    // same frame is measured from there.
    const bool moved = !_known || Distance(position, _pointer.position) > 0;
    // The last stretch before a release counts as well: it can start the drag and stop the click.
    if ((input.PointerHeld() || input.PointerWentUp()) && moved)
        Move(world, position, deltaTime);
    if (input.PointerWentUp()) {
        Release(world, position);
    } else if (!input.PointerHeld() && moved && !input.PointerWentDown()) {
        // A mouse moving without a press still enters and leaves things.
        _pointer.position = position;
        Hover(ObjectAt(world, position));
        _known = true;
    }
}

void EventSystem::Press(World& world, Vector2 position) {
    SceneObject* over = ObjectAt(world, position);
    Hover(over);
    _pointer.position = position;
    _pointer.pressPosition = position;
    _pointer.delta = {};
    _pointer.velocity = {};
    _pointer.dragging = false;
    _pointer.eligibleForClick = true;
    _pointer.hovered = over;
    // Cleared before the down handlers run, so one that selects its own object keeps that
    // selection.
    SetSelectedObject(nullptr);

    SceneObject* down = HandlerObject<PointerDownHandler>(over);
    _clickTarget = HandlerObject<PointerClickHandler>(over);
    _pointer.pressed = down ? down : _clickTarget.Get();
    _dragTarget = HandlerObject<DragHandler>(over);
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(_pointer); });
}

void EventSystem::Move(World& world, Vector2 position, double deltaTime) {
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    // From rest, 10 units in 0.02 s is 500 a second and gives 250; the same step again gives 375.
    // A frame of no duration leaves the velocity as it was.
    if (deltaTime > 0) {
        const Vector2 now = _pointer.delta * static_cast<float>(1.0 / deltaTime);
        // Smoothed like a finger's speed, so one jittery frame does not decide a flick.
        _pointer.velocity = _pointer.velocity * 0.5f + now * 0.5f;
    }
    SceneObject* over = ObjectAt(world, position);
    _pointer.hovered = over;
    Hover(over);
    SceneObject* drag = _dragTarget.Get();
    if (!drag)
        return;
    // Measured from the press, not from the last frame, so slow moves add up: at a threshold of
    // 10, a pointer (6, 8) away from the press starts the drag. Once started it goes on even if
    // the pointer comes back.
    if (!_pointer.dragging && Distance(position, _pointer.pressPosition) >= dragThreshold) {
        _pointer.dragging = true;
        Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // A drag that belongs to something else (a scroll view under a button) ends the press.
        SceneObject* pressed = _pointer.pressed.Get();
        if (pressed && pressed != drag) {
            Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.pressed = nullptr;
        }
        // A drag rules out the click, also when the pressed object is the one dragged.
        _pointer.eligibleForClick = false;
    }
    if (_pointer.dragging)
        Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Release(World& world, Vector2 position) {
    _pointer.position = position;
    SceneObject* over = ObjectAt(world, position);
    _pointer.hovered = over;
    SceneObject* pressed = _pointer.pressed.Get();
    Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(_pointer); });
    SceneObject* click = _clickTarget.Get();
    // Compared by the object that handles the click, not by the graphic hit: pressing a button's
    // label and releasing on its icon still clicks.
    if (_pointer.eligibleForClick && click && click == HandlerObject<PointerClickHandler>(over)) {
        Send<PointerClickHandler>(click,
                                  [&](PointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    if (_pointer.dragging) {
        Send<EndDragHandler>(_dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    // Cleared after the end-drag handlers, which still see dragging set.
    _pointer.dragging = false;
    _pointer.pressed = nullptr;
    _pointer.eligibleForClick = false;
    _clickTarget = nullptr;
    _dragTarget = nullptr;
    // A finger leaves the screen: nothing stays under it.
    Hover(nullptr);
}

// Enter and exit go to every object of the chain above what lies under the pointer, each once:
// moving from a button's label onto the button itself leaves the button entered.
void EventSystem::Hover(SceneObject* over) {
    SceneObject* old = _hoverTarget.Get();
    if (over == old)
        return;
    auto chain = [](SceneObject* from) {
        std::vector<SceneObject*> objects;
        for (SceneObject* at = from; at; at = at->Parent())
            objects.push_back(at);
        return objects;
    };
    const auto before = chain(old);
    const auto after = chain(over);
    // Stored before the handlers run, so IsPointerOver answers for the new place inside them.
    // Going from a label in a button to a picture in the same panel exits label and button, then
    // enters the picture; the panel hears nothing.
    _hoverTarget = over;
    auto contains = [](const std::vector<SceneObject*>& objects, SceneObject* object) {
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    };
    for (SceneObject* left : before) {
        if (contains(after, left))
            continue;
        Send<PointerExitHandler>(left, [&](PointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    for (SceneObject* entered : after) {
        if (contains(before, entered))
            continue;
        Send<PointerEnterHandler>(entered,
                                  [&](PointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
}

bool EventSystem::IsPointerOver(const SceneObject& object) const {
    for (SceneObject* at = _hoverTarget.Get(); at; at = at->Parent()) {
        if (at == &object)
            return true;
    }
    return false;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    SceneObject* old = _selected.Get();
    if (old == object)
        return;
    // Set first, so a deselect handler already sees the new object in SelectedObject.
    _selected = object;
    Send<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

}  // namespace Engine
