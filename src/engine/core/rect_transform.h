#pragma once
// The placement of a scene object inside its parent's rectangle, in canvas units: anchors and
// pivot as fractions of the parent, position of the pivot from the anchors, size beyond the
// anchors' span, scale. The UI layer computes rectangles from these.

#include "engine/core/vectors.h"

namespace Engine {

struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float rotation = 0;  // degrees, counter-clockwise
};

}  // namespace Engine
