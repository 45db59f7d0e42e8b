#pragma once
// Introduces the character a chapter brings, over home. During the tutorial only its close
// button ends it, and the next tutorial step follows.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/main_form.h"
#include "screens/common/master/master_manager_component.h"

namespace Kiln::Controllers::Main {

class AddCharacterEffect final : public ModalViewController {
public:
    struct ParameterKey {
        static constexpr std::string_view MainForm = "MainForm";
    };

    static void Bind(Engine::ClassBuilder<AddCharacterEffect>& c) {
        c.Base<ModalViewController>()
            .Inject("_masterManager", &AddCharacterEffect::_masterManager)
            .Field("_image", &AddCharacterEffect::_image)
            .Field("_name", &AddCharacterEffect::_name)
            .Handler("OnClickClose", &AddCharacterEffect::OnClickClose)
            .PrefabPath("Prefabs/Main/AddCharacterEffectController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    void OnClickClose();
    void OnEscapeKey() override;
    // The paused music comes back whichever way the dialog closes.
    void Dismiss() override;

private:
    Engine::Task<> LoadPicture(Completion completion);

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Engine::Image> _image;
    Engine::Weak<Engine::Text> _name;
    std::shared_ptr<const Kiln::Entities::Forms::MainForm> _mainForm;
    std::shared_ptr<const Engine::Sprite> _sprite;
    bool _leaving = false;
};

}  // namespace Kiln::Controllers::Main
