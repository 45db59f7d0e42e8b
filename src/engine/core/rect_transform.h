#pragma once
// The placement of a scene object inside its parent's rectangle, in canvas units: anchors and
// pivot as fractions of the parent, position of the pivot from the anchors, size beyond the
// anchors' span, scale. The UI layer computes rectangles from these. The object it belongs to
// hears of every change, so what is drawn under it is collected again.

#include "engine/core/watched.h"
#include "engine/math/vectors.h"

namespace Engine {

struct RectTransform {
    Watched<Vector2> anchorMin{Vector2{0.5f, 0.5f}};
    Watched<Vector2> anchorMax{Vector2{0.5f, 0.5f}};
    Watched<Vector2> pivot{Vector2{0.5f, 0.5f}};
    Watched<Vector2> anchoredPosition;
    Watched<Vector2> sizeDelta{Vector2{100, 100}};
    Watched<Vector3> localScale{Vector3{1, 1, 1}};
    Watched<float> rotation{0.0f};  // degrees, counter-clockwise

    void SetOwner(Watcher* owner) {
        anchorMin.SetOwner(owner);
        anchorMax.SetOwner(owner);
        pivot.SetOwner(owner);
        anchoredPosition.SetOwner(owner);
        sizeDelta.SetOwner(owner);
        localScale.SetOwner(owner);
        rotation.SetOwner(owner);
    }
};

}  // namespace Engine
