#pragma once
// The level-up announcement over the result screen when a result opened a new chapter; its
// layout carries the whole show, the close button dismisses it.

#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class RankupEffect final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<RankupEffect>& c) {
        c.Base<ModalViewController>()
            .Handler("OnClickClose", &RankupEffect::OnClickClose)
            .PrefabPath("Prefabs/Main/RankupEffectController");
    }

    void OnClickClose() { Dismiss(); }
};

}  // namespace Kiln::Controllers::Main
