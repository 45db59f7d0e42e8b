#pragma once
// The character picker that the studio opens: every owned character, four to a page. A tap on one
// makes it the character of the next broadcast, saves and closes; its detail button opens its
// detail.

#include <memory>
#include <vector>

#include "engine/reflect/class_builder.h"
#include "master/character_form.h"
#include "screens/browsing/character_content.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/owned_picker.h"

namespace Kiln::Controllers::Main {

class SelectCharacter final : public OwnedPicker<SelectCharacter, Kiln::Views::CharacterListPage> {
public:
    static void Bind(Engine::ClassBuilder<SelectCharacter>& c) {
        BindPicker(c, "Prefabs/Main/SelectCharacterController");
    }

    void OnLoad(Completion completion) override;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> LoadData() const;
    void OnClickCharacter(Kiln::Views::CharacterContent& content);
    void OnClickDetail(Kiln::Views::CharacterContent& content);

private:
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> _characterForms;
};

}  // namespace Kiln::Controllers::Main
