#pragma once
// Marks the root of something drawn. A root canvas draws in the order of the scene's roots;
// a canvas with a depth (sortingOrder, nested or not, with overrideSorting for nested ones) draws
// above every canvas of a lower depth, so covers and effects stay on top.

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

class Canvas : public Component {
public:
    static void Bind(ClassBuilder<Canvas>& c) {
        c.Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting);
    }

    int sortingOrder = 0;
    // A nested canvas draws in its parent's layer unless it overrides the sorting.
    bool overrideSorting = false;

    // The depth this canvas draws at, for a canvas nested in `parentDepth`.
    int DepthWithin(int parentDepth, bool nested) const {
        return nested && !overrideSorting ? parentDepth : sortingOrder;
    }
};

}  // namespace Engine
