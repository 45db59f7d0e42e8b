/*
 * Content is moved by the drag handlers while a drag lasts and by LateUpdate after it. Both write
 * through SetContentPosition, which respects the enabled axes, and both ask Offset how far the
 * content is out of bounds. During a drag LateUpdate only samples the velocity, which it then
 * spends as glide or spring once the drag ends.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

namespace {

// A critically damped spring towards `target` that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step passed the target from either side: going from 0 to 10, a result of 11
    // becomes 10 and the speed is dropped.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// Pulls a drag past the bounds back less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches viewSize but never reaches it: 100 past the edge of a view of 100 gives about 35.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

Vector2 ScrollRect::ContentPosition() const {
    SceneObject* target = content.Get();
    return target ? target->Rect().anchoredPosition.Get() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    SceneObject* target = content.Get();
    if (!target)
        return;
    // A disabled axis keeps its current value whatever position asks for.
    target->Rect().anchoredPosition.Change([&](Vector2& current) {
        if (horizontal)
            current.x = position.x;
        if (vertical)
            current.y = position.y;
    });
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    SceneObject* target = content.Get();
    if (!target || movementType == MovementType::Unrestricted)
        return {};
    const SceneObject& view = viewport ? *viewport.Get() : Owner();
    const RectF viewRect = UiGeometry::WorldRect(view);
    const UiPlacement placement = UiGeometry::Place(*target);
    RectF bounds = placement.Rect();
    bounds.x += delta.x;
    bounds.y += delta.y;
    // Content smaller than the view keeps its pivot's place, as if it filled the view.
    auto axis = [](float min, float size, float pivot, float viewMin, float viewSize) {
        if (size < viewSize) {
            // Content of 60 starting at 20 with pivot 0.5, in a view from 0 to 100, counts as 0 to
            // 100 and needs no move.
            const float excess = viewSize - size;
            min -= excess * pivot;
            size = viewSize;
        }
        // A gap at the low edge gives a negative offset, one at the high edge a positive one. The
        // low edge is tested first.
        if (min > viewMin)
            return viewMin - min;
        if (min + size < viewMin + viewSize)
            return viewMin + viewSize - (min + size);
        return 0.0f;
    };
    Vector2 offset;
    if (horizontal)
        offset.x = axis(bounds.x, bounds.w, placement.pivot.x, viewRect.x, viewRect.w);
    if (vertical)
        offset.y = axis(bounds.y, bounds.h, placement.pivot.y, viewRect.y, viewRect.h);
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled())
        return;
    // From the press, not from where the drag was recognised: the content stays under the finger.
    _pointerStart = event.pressPosition;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!_dragging || !IsActiveAndEnabled())
        return;
    // Worked out from the start of the drag, not added up event by event, so the rubber effect
    // does not build up.
    Vector2 position = _contentStart + (event.position - _pointerStart);
    // Offset measures from where the content lies now, so it needs the difference, not the wanted
    // position.
    const Vector2 offset = Offset(position - ContentPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const SceneObject& view = viewport ? *viewport.Get() : Owner();
        const Vector2 viewSize = UiGeometry::Size(view);
        // The position now lies at the edge, and part of the overshoot is given back: 100 too far
        // in a view of 100 has offset -100 and ends about 35 past the edge.
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDisabled() {
    // Without this, a view enabled again would go on with the old drag or glide.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    const float dt = static_cast<float>(Time::Current().DeltaTime());
    // The drag velocity below divides by dt.
    if (dt <= 0)
        return;
    const Vector2 offset = Offset({});
    // During a drag the pointer alone decides the position, so neither spring nor glide may run.
    if (!_dragging && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0)) {
        Vector2 position = ContentPosition();
        float* positions[] = {&position.x, &position.y};
        float* velocities[] = {&_velocity.x, &_velocity.y};
        float* springs[] = {&_springVelocity.x, &_springVelocity.y};
        const float offsets[] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            float& p = *positions[axis];
            float& v = *velocities[axis];
            if (movementType == MovementType::Elastic && offsets[axis] != 0) {
                float& spring = *springs[axis];
                // The spring starts at the glide's speed, so content crossing the edge slows down
                // without a jolt.
                spring = v;
                p = SmoothDamp(p, p + offsets[axis], spring, elasticity, dt);
                v = std::abs(spring) < 1 ? 0 : spring;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1)
                    v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Corrected before it is written, so the content is not placed outside the bounds even
            // for one frame.
            const Vector2 clamp = Offset(position - ContentPosition());
            position = position + clamp;
        }
        const Vector2 before = ContentPosition();
        SetContentPosition(position);
        // Gliding or springing back: the idle window must keep its frames coming.
        const Vector2 after = ContentPosition();
        // Positions are read back after the write because a disabled axis may have a velocity and
        // still not move; that alone must not request frames.
        if (after.x != before.x || after.y != before.y)
            Scheduler::Current().WakeAt(Time::Current().AppTime());
    }
    if (_dragging && inertia) {
        const Vector2 now = (ContentPosition() - _previousPosition) * (1.0f / dt);
        // A frame of 0.02 s takes a fifth of the new speed, one of 0.1 s or longer all of it,
        // which evens out jerky pointer input.
        const float blend = std::min(1.0f, dt * 10);
        _velocity = _velocity * (1 - blend) + now * blend;
    }
    // Also recorded outside drags, so the first sample of a new drag does not measure from where
    // the last one ended.
    _previousPosition = ContentPosition();
}

}  // namespace Engine
