#pragma once
// Where scene objects lie on the canvas, from their rect transforms. Canvas units, origin at the
// bottom left, y up; every root object covers the whole reference canvas (750 x 1334), whatever
// its own rect transform says beyond its pivot. Rotation is not applied to placement.

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/math/vectors.h"
#include "engine/render/geometry.h"

namespace Engine {

// An object's own space (its pivot at the origin) mapped onto the canvas.
struct UiPlacement {
    Vector2 origin;       // the pivot on the canvas
    Vector2 scale{1, 1};  // accumulated local scales
    Vector2 size;         // the rectangle's size in its own space
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle on the canvas (bottom-left corner and size).
    RectF Rect() const;
    // The rectangle in its own space: the pivot is the origin.
    RectF LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vector2 ToCanvas(Vector2 local) const {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    }
    Vector2 ToLocal(Vector2 canvas) const;
    bool operator==(const UiPlacement&) const = default;
};

namespace UiGeometry {

// The placement of the root canvas (the whole reference canvas).
UiPlacement CanvasRoot(const RectTransform& rect);
UiPlacement Child(const UiPlacement& parent, const RectTransform& rect);
// Walks up to the object's root.
UiPlacement Place(const SceneObject& object);
inline RectF WorldRect(const SceneObject& object) {
    return Place(object).Rect();
}
// The size of the object's rectangle in its own units (before scales).
inline Vector2 Size(const SceneObject& object) {
    return Place(object).size;
}
// Sets the size of the rectangle with its current anchors (sizeDelta adjusted), as layouts do.
void SetSize(SceneObject& object, Vector2 size);
void SetWidth(SceneObject& object, float width);
void SetHeight(SceneObject& object, float height);
// A mask's rectangle within the clip already in force (none: the rectangle alone).
std::optional<RectF> Clip(const std::optional<RectF>& clip, const RectF& rect);

}  // namespace UiGeometry

}  // namespace Engine
