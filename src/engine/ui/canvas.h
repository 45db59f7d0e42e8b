#pragma once
// Marks the root of something drawn. A root canvas draws in the order of the scene's roots;
// a canvas with a depth (sortingOrder, nested or not, with overrideSorting for nested ones) draws
// above every canvas of a lower depth, so covers and effects stay on top.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

class Canvas : public Component {
public:
    static void Bind(ClassBuilder<Canvas>& c) {
        c.Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting);
    }

    Watched<int> sortingOrder{this, 0};
    // A nested canvas draws in its parent's layer unless it overrides the sorting.
    Watched<bool> overrideSorting{this, false};

    // The depth this canvas draws at, for a canvas nested in `parentDepth`.
    int DepthWithin(int parentDepth, bool nested) const {
        return nested && !overrideSorting ? parentDepth : sortingOrder.Get();
    }

    // Changes whenever something drawn inside it changes (outside nested canvases), so that its
    // collected drawing is known to be stale.
    uint64_t DrawRevision() const { return _drawRevision; }
    void MarkContentChanged();

private:
    uint64_t _drawRevision = 0;
};

}  // namespace Engine
