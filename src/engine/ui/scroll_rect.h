#pragma once
// A scroll view: dragging moves its content inside the viewport along the enabled axes; after
// release the content glides on with inertia and is brought back inside the bounds (elastic)
// or kept inside them (clamped). Velocity is in canvas units per second.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/enum_json.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Bind(ClassBuilder<ScrollRect>& c) {
        c.Field("content", &ScrollRect::content)
            .Optional()
            .Field("viewport", &ScrollRect::viewport)
            .Optional()
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate);
    }

    Weak<SceneObject> content;
    Weak<SceneObject> viewport;  // none: this object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to come back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnCreated() override { SetTicks(Ticks::LateUpdate); }
    void OnDisabled() override;
    void LateUpdate() override;

private:
    // How far the content must move to lie within the bounds if it moved by `delta` first.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    Vector2 ContentPosition() const;

    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Vector2 _velocity;
    Vector2 _springVelocity;
    bool _dragging = false;
};

inline void from_json(const nlohmann::json& json, ScrollRect::MovementType& value) {
    using M = ScrollRect::MovementType;
    EnumFromJson(
        json, value,
        {{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}});
}

}  // namespace Engine
