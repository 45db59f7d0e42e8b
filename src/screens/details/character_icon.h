#pragma once
// A tappable character icon with a selection frame, for the archive's and the diary's character
// rows. Its layout is loaded once and kept for the whole run.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "master/character_form.h"

namespace Kiln::Views {

class CharacterIcon final : public Engine::Component {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Common/CharacterIcon";
    using OnPressAction = std::function<void(CharacterIcon&)>;

    static void Bind(Engine::ClassBuilder<CharacterIcon>& c) {
        c.Field("_icon", &CharacterIcon::_icon)
            .Field("_frame", &CharacterIcon::_frame)
            .Handler("OnPress", &CharacterIcon::OnPress);
    }

    // A new icon under `parent` showing `form`; none when the icon layout cannot be had.
    static Engine::Task<Engine::Weak<CharacterIcon>> Create(
        std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> form,
        Engine::SceneObject& parent, OnPressAction onPress);

    Engine::Task<> Set(std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> form);
    void SetFrameActive(bool active);
    void OnPress();

    const std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>& Form() const {
        return _form;
    }

private:
    Engine::Weak<Engine::Image> _icon;
    Engine::Weak<Engine::SceneObject> _frame;
    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> _form;
    OnPressAction _onPress;
};

}  // namespace Kiln::Views
