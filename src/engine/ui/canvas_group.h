#pragma once
// Opacity for a whole subtree, and whether it takes pointer input at all.

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    static void Bind(ClassBuilder<CanvasGroup>& c) {
        c.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    Watched<float> alpha{this, 1};
    // False: controls below are not interactable.
    Watched<bool> interactable{this, true};
    // False: the pointer passes through everything below to what lies underneath.
    Watched<bool> blocksRaycasts{this, true};

    // Each change reaches what is drawn below and the controls below.
    void WatchedChanged() override { MarkDrawChanged(true); }
};

}  // namespace Engine
