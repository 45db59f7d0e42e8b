#pragma once
// The pointer events a component can take: it derives from the handler of each event it wants.
// The event system sends each event to the first object, from the one hit upwards, that has a
// handler for it.

#include "engine/core/weak.h"
#include "engine/math/vectors.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    Vector2 position;       // canvas units
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // since the last event
    // Canvas units per second, smoothed over the drag.
    Vector2 velocity;
    bool dragging = false;
    Weak<SceneObject> pressed;      // the object that took the press, if any
    Weak<SceneObject> hovered;      // what lies under the pointer now
    bool eligibleForClick = false;  // cleared once a drag begins elsewhere
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace Engine
