#pragma once
// Renames the channel: the field holds the name without its suffix, the confirm button works
// only with something to confirm. During the tutorial there is no way out but a name, and the
// next tutorial step follows.

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class ChannelNameConfirm final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<ChannelNameConfirm>& c) {
        c.Base<ModalViewController>()
            .Field("_newNameField", &ChannelNameConfirm::_newNameField)
            .Field("_closeButton", &ChannelNameConfirm::_closeButton)
            .Field("_decideButton", &ChannelNameConfirm::_decideButton)
            .Handler("OnEndEdit", &ChannelNameConfirm::OnEndEdit)
            .Handler("OnClickChange", &ChannelNameConfirm::OnClickChange)
            .Handler("OnClickCancel", &ChannelNameConfirm::OnClickCancel)
            .PrefabPath("Prefabs/Main/ChannelNameConfirmController");
    }

    void OnWillAppear() override;
    void OnEndEdit();
    void OnClickChange();
    void OnClickCancel();
    void OnEscapeKey() override;

private:
    Engine::Weak<Engine::InputField> _newNameField;
    Engine::Weak<Engine::SceneObject> _closeButton;
    Engine::Weak<Engine::Button> _decideButton;
    // A second press while the dialog closes must not rename twice or open a second step.
    bool _decided = false;
};

}  // namespace Kiln::Controllers::Main
