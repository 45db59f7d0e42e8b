#pragma once
// Renames the channel: the field holds the name without its suffix and has the keyboard from the
// start, the confirm button and the Return key work only with something to confirm, and a note
// says when the name is as long as it may be. During the tutorial there is no way out but a
// name, and the next tutorial step follows.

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
            .Field("_limitNote", &ChannelNameConfirm::_limitNote)
            .Handler("OnEndEdit", &ChannelNameConfirm::OnEndEdit)
            .Handler("OnSubmit", &ChannelNameConfirm::OnSubmit)
            .Handler("OnClickChange", &ChannelNameConfirm::OnClickChange)
            .Handler("OnClickCancel", &ChannelNameConfirm::OnClickCancel)
            .PrefabPath("Prefabs/Main/ChannelNameConfirmController");
    }

    void OnWillAppear() override;
    void OnDidAppear() override;
    void OnEndEdit();
    // Return in the field: confirms a name, else the field keeps the keyboard.
    void OnSubmit();
    void OnClickChange();
    void OnClickCancel();
    void OnEscapeKey() override;

private:
    void Focus();

    Engine::Weak<Engine::InputField> _newNameField;
    Engine::Weak<Engine::SceneObject> _closeButton;
    Engine::Weak<Engine::Button> _decideButton;
    Engine::Weak<Engine::SceneObject> _limitNote;
    // A second press while the dialog closes must not rename twice or open a second step.
    bool _decided = false;
};

}  // namespace Kiln::Controllers::Main
