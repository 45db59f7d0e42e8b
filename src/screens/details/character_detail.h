#pragma once
// The character detail dialog: a character's full picture, name, favourite field and
// description. Opened from the home screen it also offers the character's stories in the
// archive; from the character picker it does not.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/character_form.h"

namespace Kiln::Controllers::Main {

class CharacterDetail final : public ModalViewController {
public:
    struct ParameterKey {
        // A CharacterForm record; without one the dialog opens with empty fields.
        static constexpr std::string_view CharacterForm = "CharacterForm";
        // "true" from the home screen, "false" from the character picker.
        static constexpr std::string_view IsHome = "IsHome";
    };

    static void Bind(Engine::ClassBuilder<CharacterDetail>& c) {
        c.Base<ModalViewController>()
            .Field("_story", &CharacterDetail::_story)
            .Field("_image", &CharacterDetail::_image)
            .Field("_name", &CharacterDetail::_name)
            .Field("_favoriteField", &CharacterDetail::_favoriteField)
            .Field("_description", &CharacterDetail::_description)
            .Handler("OnClickStory", &CharacterDetail::OnClickStory)
            .PrefabPath("Prefabs/Main/CharacterDetailController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    void OnClickStory();

    const std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>& Character() const {
        return _characterForm;
    }

private:
    Engine::Task<> LoadPicture(Completion completion);

    Engine::Weak<Engine::SceneObject> _story;
    Engine::Weak<Engine::Image> _image;
    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Text> _favoriteField;
    Engine::Weak<Engine::Text> _description;
    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> _characterForm;
    std::shared_ptr<const Engine::Sprite> _characterSprite;
};

}  // namespace Kiln::Controllers::Main
