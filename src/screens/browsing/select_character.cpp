/*
 * Supplies what the shared picker leaves open for characters: the owned ids, what a tap stores and
 * which detail opens.
 */
#include "screens/browsing/select_character.h"

#include "framework/modal_view_controller.h"
#include "screens/open_screen.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void SelectCharacter::OnLoad(Completion completion) {
    // LoadPages hands the routine its own copy of this list, so later changes to the member do not
    // reach the pages.
    _characterForms = LoadData();
    LoadPages(_characterForms, &SelectCharacter::OnClickCharacter, std::move(completion));
}

std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> SelectCharacter::LoadData()
    const {
    return LoadOwned(Kiln::SaveData::GameData::Instance().PlayerParameter().Characters());
}

void SelectCharacter::OnClickCharacter(Kiln::Views::CharacterContent& content) {
    // A cell without a record ignores the tap. The reference stays valid in the lambda because
    // ChooseAndClose calls it at once, before saving and dismissing.
    if (const auto& form = content.CharacterForm())
        ChooseAndClose([&](auto& broadcast) { broadcast.Character(form->id); });
}

// From the picker the detail shows no story button.
void SelectCharacter::OnClickDetail(Kiln::Views::CharacterContent& content) {
    Screens::Open(Screens::CharacterDetail, {.form = content.CharacterForm(), .isHome = false});
}

}  // namespace Kiln::Controllers::Main
