/*
 * Places the children along one axis in two passes. The first settles each size and the total
 * length; the second moves a cursor from the aligned start and writes the rectangles. The total
 * has to come first because centred and end-aligned rows start at a point that depends on it. The
 * _horizontal flag maps width and height to main and cross, so rows and columns share the code.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/ui/ui_geometry.h"

namespace Engine {

void from_json(const nlohmann::json& json, Padding& padding) {
    const auto values = json.get<std::vector<float>>();
    // Any other count throws before the padding is changed.
    if (values.size() != 4) {
        throw nlohmann::json::other_error::create(501, "expected [left, right, top, bottom]",
                                                  &json);
    }
    padding = {values[0], values[1], values[2], values[3]};
}

void LayoutGroup::Rebuild() {
    SceneObject& owner = Owner();
    std::vector<SceneObject*> children;
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        if (child.ActiveSelf() && !child.IsDestroying())
            children.push_back(&child);
    }
    // With no children the share below would divide by zero.
    if (children.empty())
        return;
    const Vector2 size = UiGeometry::Size(owner);
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const float count = static_cast<float>(children.size());
    // Along the axis: own sizes, or equal shares of the free length.
    const bool controlMain = _horizontal ? childControlWidth : childControlHeight;
    const bool expandMain = _horizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = _horizontal ? childControlHeight : childControlWidth;
    const bool expandCross = _horizontal ? childForceExpandHeight : childForceExpandWidth;
    const float innerMain = _horizontal ? innerW : innerH;
    const float innerCross = _horizontal ? innerH : innerW;
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    const float share = (innerMain - spacing * (count - 1)) / count;

    std::vector<Vector2> sizes;
    float total = 0;
    for (SceneObject* child : children) {
        Vector2 own = UiGeometry::Size(*child);
        // These refer to the local copy; the child keeps its old size until the second pass.
        float& main = _horizontal ? own.x : own.y;
        float& cross = _horizontal ? own.y : own.x;
        // Control and expand must both be set; either one alone leaves the child's own size.
        if (controlMain && expandMain)
            main = share;
        if (controlCross && expandCross)
            cross = innerCross;
        sizes.push_back(own);
        total += main;
    }
    total += spacing * (count - 1);
    // The anchor counts row by row: value 5 is column 2, row 1, so right and middle.
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const float alignX = column * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float alignY = row * 0.5f;     // 0 top, 0.5 middle, 1 bottom
    // A total of 200 in 300 starts at 50 when centred. A total above the inner length gives a
    // negative start, so centred children overflow both ends alike.
    float cursor = _horizontal ? (innerW - total) * alignX : (innerH - total) * alignY;
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        const Vector2 childSize = sizes[i];
        // Measured from the group's top-left corner, x right, y down.
        float left, top;
        if (_horizontal) {
            left = padding.left + cursor;
            top = padding.top + (innerH - childSize.y) * alignY;
            cursor += childSize.x + spacing;
        } else {
            left = padding.left + (innerW - childSize.x) * alignX;
            top = padding.top + cursor;
            cursor += childSize.y + spacing;
        }
        RectTransform& rect = child.Rect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = childSize;
        // The position is that of the pivot, with y negated because canvas y grows upwards: left
        // 10, top 0, size 100 x 40 and a centred pivot give (60, -20).
        rect.anchoredPosition = {left + rect.pivot->x * childSize.x,
                                 -(top + (1 - rect.pivot->y) * childSize.y)};
    }
}

}  // namespace Engine
