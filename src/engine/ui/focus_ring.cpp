#include "engine/ui/focus_ring.h"

#include <algorithm>

#include "engine/ui/focus_navigator.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

void FocusRing::OnCreated() {
    SetTicks(Ticks::LateUpdate);
    if (_ring)
        _ring->SetActive(false);
}

void FocusRing::LateUpdate() {
    SceneObject* ring = _ring.Get();
    if (!ring)
        return;
    const auto& navigator = FocusNavigator::Current();
    SceneObject* focused = navigator.Focused();
    const bool shown = navigator.RingShown() && focused;
    if (ring->ActiveSelf() != shown)
        ring->SetActive(shown);
    if (!shown)
        return;
    // In the ring's parent's units, which span the canvas like the focused control's root.
    const RectF around = UiGeometry::WorldRect(*focused);
    const RectF parent = UiGeometry::WorldRect(*ring->Parent());
    // Kept on the canvas: a page that is itself the focus shows the ring just inside its edge.
    const float x0 = std::max(around.x - _margin, parent.x);
    const float y0 = std::max(around.y - _margin, parent.y);
    const float x1 = std::min(around.x + around.w + _margin, parent.x + parent.w);
    const float y1 = std::min(around.y + around.h + _margin, parent.y + parent.h);
    auto& rect = ring->Rect();
    rect.anchorMin = Vector2{0, 0};
    rect.anchorMax = Vector2{0, 0};
    rect.pivot = Vector2{0, 0};
    rect.anchoredPosition = Vector2{x0 - parent.x, y0 - parent.y};
    rect.sizeDelta = Vector2{x1 - x0, y1 - y0};
}

}  // namespace Engine
