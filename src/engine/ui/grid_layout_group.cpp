/*
 * Rebuild hands out cells in child order, skipping inactive and dying children, so these leave no
 * gap in the grid. It keeps no state between calls.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>

namespace Engine {

void GridLayoutGroup::Rebuild() {
    SceneObject& owner = Owner();
    // Zero or negative columns would break the division below, so they count as one.
    const int perRow = std::max(1, columns);
    int index = 0;
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        if (!child.ActiveSelf() || child.IsDestroying())
            continue;
        // With 3 columns, index 5 lands in column 2, row 1.
        const float column = static_cast<float>(index % perRow);
        const float row = static_cast<float>(index / perRow);
        ++index;
        // Measured from the group's top-left corner, x right, y down.
        const float left = padding.left + column * (cellSize.x + spacing.x);
        const float top = padding.top + row * (cellSize.y + spacing.y);
        RectTransform& rect = child.Rect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = cellSize;
        rect.anchoredPosition = {left + rect.pivot->x * cellSize.x,
                                 -(top + (1 - rect.pivot->y) * cellSize.y)};
    }
}

}  // namespace Engine
