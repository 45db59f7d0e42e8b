#pragma once
// A cell of the character picker: the character's name and detail picture, a detail button and
// a tap on the cell, each handed to the screen.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "master/character_form.h"
#include "screens/common/views/list_cell.h"

namespace Kiln::Views {

class CharacterContent final
    : public ListCell<CharacterContent, Kiln::Entities::Forms::CharacterForm> {
public:
    static constexpr std::string_view PrefabPath =
        "Prefabs/Views/SelectCharacter/CharacterContentPrefab";

    static void Bind(Engine::ClassBuilder<CharacterContent>& c) {
        c.Field("_name", &CharacterContent::_name)
            .Field("_icon", &CharacterContent::_icon)
            .Handler("OnPress", &CharacterContent::OnPress)
            .Handler("OnPressDetail", &CharacterContent::OnPressDetail);
    }

    const std::shared_ptr<const Record>& CharacterForm() const { return Form(); }

    Engine::Task<> Set(std::shared_ptr<const Record> charactorForm, Event detailEvent,
                       Event clickEvent);
    Engine::Task<std::shared_ptr<const Engine::Sprite>> LoadIcon();

private:
    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Image> _icon;
};

}  // namespace Kiln::Views
