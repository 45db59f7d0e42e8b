#pragma once
// The time bonus dialog: grants the gift as soon as it is shown and says how much; the close
// button only dismisses it.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class GiftDialog final : public ModalViewController {
public:
    static constexpr const char* ValuePlaceholder = "#VALUE";
    static constexpr const char* ValueColor = "ff1276";

    static void Bind(Engine::ClassBuilder<GiftDialog>& c) {
        c.Base<ModalViewController>()
            .Field("_messsage", &GiftDialog::_messsage)
            .PrefabPath("Prefabs/Main/GiftDialogController");
    }

    void OnWillAppear() override;

    // The coins granted when the dialog appeared.
    int Gift() const { return _gift; }

private:
    Engine::Weak<Engine::Text> _messsage;
    int _gift = 0;
};

}  // namespace Kiln::Controllers::Main
