#pragma once
// The closing effect of the diaries' announcement; only its close button ends it.

#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class OpenDiaryEffect final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<OpenDiaryEffect>& c) {
        c.Base<ModalViewController>()
            .Handler("OnClickClose", &OpenDiaryEffect::OnClickClose)
            .PrefabPath("Prefabs/Main/OpenDiaryEffectController");
    }

    void OnClickClose() { Dismiss(); }
    void OnEscapeKey() override {}
};

}  // namespace Kiln::Controllers::Main
