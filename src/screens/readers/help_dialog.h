#pragma once
// How to play, a page a tap; the pages are written in the dialog's layout. During the tutorial
// its OK button leads to the last tutorial step. The back key does nothing.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Utility::UI {
class ScrollPage;
}

namespace Kiln::Controllers::Main {

class HelpDialog final : public ModalViewController, public Engine::PointerClickHandler {
public:
    static void Bind(Engine::ClassBuilder<HelpDialog>& c);

    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnClickOK();
    void OnEscapeKey() override {}

private:
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _page;
    bool _leaving = false;
};

}  // namespace Kiln::Controllers::Main
