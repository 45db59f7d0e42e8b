#pragma once
// The questions and answers, written in the dialog's layout; OK or the back key closes it.

#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class FAQ final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<FAQ>& c) {
        c.Base<ModalViewController>()
            .Handler("OnClickOK", &FAQ::OnClickOK)
            .PrefabPath("Prefabs/Main/FAQController");
    }

    void OnClickOK() { Dismiss(); }
};

}  // namespace Kiln::Controllers::Main
