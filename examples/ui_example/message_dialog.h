#pragma once
// A message with a title and one close button. Opens with the framework's scale and fade (its
// layout binds the window and the background) and closes on the back key.

#include <string_view>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "framework/parameter_dictionary.h"

namespace UIExample {

class MessageDialog final : public ModalViewController {
public:
    struct ParameterKey {
        static constexpr std::string_view Title = "Title";
        static constexpr std::string_view Message = "Message";
    };

    static void Bind(Engine::ClassBuilder<MessageDialog>& c) {
        c.Base<ModalViewController>()
            .Field("_title", &MessageDialog::_title)
            .Field("_message", &MessageDialog::_message)
            .PrefabPath("Prefabs/UIExample/MessageDialogController");
    }

    static Parameters With(std::string_view title, std::string_view message);

    void OnLoad(Completion completion) override;

private:
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Text> _message;
};

}  // namespace UIExample
