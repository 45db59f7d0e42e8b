/*
 * Computes canvas rectangles from rect transforms, starting at the root and applying one Child
 * step per level. Place does this on each call and stores nothing, so Size, SetSize and WorldRect
 * see the current transforms at the cost of a walk up the parents. Clip narrows mask rectangles
 * for the scene walk.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/canvas_viewport.h"

namespace Engine {

// A negative scale swaps the corners, so the smaller coordinates and absolute differences keep the
// width and height from going negative.
RectF UiPlacement::Rect() const {
    const RectF local = LocalRect();
    const Vector2 a = ToCanvas({local.x, local.y});
    const Vector2 b = ToCanvas({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A zero scale has no inverse; dividing by 1 instead keeps the result finite.
Vector2 UiPlacement::ToLocal(Vector2 canvas) const {
    const float sx = scale.x == 0 ? 1 : scale.x;
    const float sy = scale.y == 0 ? 1 : scale.y;
    return {(canvas.x - origin.x) / sx, (canvas.y - origin.y) / sy};
}

namespace UiGeometry {

UiPlacement CanvasRoot(const RectTransform& rect) {
    UiPlacement placement;
    placement.size = {CanvasViewport::ReferenceWidth, CanvasViewport::ReferenceHeight};
    placement.pivot = rect.pivot;
    placement.origin = {rect.pivot->x * placement.size.x, rect.pivot->y * placement.size.y};
    return placement;
}

// The anchors are fractions of the parent's rectangle, and sizeDelta is added to the span between
// them. Anchors 0 and 1 in a parent 750 wide with a sizeDelta of -50 give 700; equal anchors have
// no span, so sizeDelta alone is the size.
UiPlacement Child(const UiPlacement& parent, const RectTransform& rect) {
    const RectF p = parent.LocalRect();
    const Vector2 anchorMin{p.x + rect.anchorMin->x * p.w, p.y + rect.anchorMin->y * p.h};
    const Vector2 anchorMax{p.x + rect.anchorMax->x * p.w, p.y + rect.anchorMax->y * p.h};
    const Vector2 span = anchorMax - anchorMin;
    UiPlacement placement;
    placement.size = span + rect.sizeDelta;
    placement.pivot = rect.pivot;
    const Vector2 pivotInParent{anchorMin.x + span.x * rect.pivot->x + rect.anchoredPosition->x,
                                anchorMin.y + span.y * rect.pivot->y + rect.anchoredPosition->y};
    placement.origin = parent.ToCanvas(pivotInParent);
    placement.scale = {parent.scale.x * rect.localScale->x, parent.scale.y * rect.localScale->y};
    return placement;
}

UiPlacement Place(const SceneObject& object) {
    // Collected from the object upwards but applied in reverse, since each placement needs its
    // parent's. The root stays out of the chain because CanvasRoot places it.
    std::vector<const SceneObject*> chain;
    const SceneObject* top = &object;
    while (top->Parent()) {
        chain.push_back(top);
        top = top->Parent();
    }
    UiPlacement placement = CanvasRoot(top->Rect());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        placement = Child(placement, (*it)->Rect());
    return placement;
}

void SetSize(SceneObject& object, Vector2 size) {
    const Vector2 current = Size(object);
    RectTransform& rect = object.Rect();
    // The anchor span stays the same, so adding the difference is enough: with a span of 750 and a
    // sizeDelta of -50, going from 700 to 600 gives -150, and 750 - 150 = 600.
    rect.sizeDelta = rect.sizeDelta.Get() + (size - current);
}

void SetWidth(SceneObject& object, float width) {
    SetSize(object, {width, Size(object).y});
}

void SetHeight(SceneObject& object, float height) {
    SetSize(object, {Size(object).x, height});
}

std::optional<RectF> Clip(const std::optional<RectF>& clip, const RectF& rect) {
    if (!clip)
        return rect;
    const float x0 = std::max(clip->x, rect.x);
    const float y0 = std::max(clip->y, rect.y);
    const float x1 = std::min(clip->x + clip->w, rect.x + rect.w);
    const float y1 = std::min(clip->y + clip->h, rect.y + rect.h);
    // Rectangles that do not meet give a clip of zero width or height, not an absent one, which
    // would mean no clipping at all.
    return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace UiGeometry

}  // namespace Engine
