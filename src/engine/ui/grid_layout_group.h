#pragma once
// Lines up the active children of its object in a grid of equal cells, a row of `columns` at a
// time from the top left, after all updates of each frame. Children take the cell size.

#include "engine/reflect/class_builder.h"
#include "engine/ui/layout_group.h"

namespace Engine {

class GridLayoutGroup : public Component {
public:
    static void Bind(ClassBuilder<GridLayoutGroup>& c) {
        c.Field("padding", &GridLayoutGroup::padding)
            .Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("columns", &GridLayoutGroup::columns);
    }

    Padding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 2;

    // Places the children now.
    void Rebuild();

protected:
    void OnCreated() override { SetTicks(Ticks::LateUpdate); }
    void OnEnabled() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
};

}  // namespace Engine
