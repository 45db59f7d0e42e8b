#include "screens/browsing/select_character.h"

#include "framework/modal_view_controller.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/owned_records.h"
#include "screens/common/views/build_pages.h"
#include "screens/details/character_detail.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void SelectCharacter::OnLoad(Completion completion) {
    _characterForms = LoadData();
    StartRoutine(BuildPages<Kiln::Views::CharacterListPage>(
                     _characterForms, PressEvent(*this, &SelectCharacter::OnClickDetail),
                     PressEvent(*this, &SelectCharacter::OnClickCharacter), _pagesRoot,
                     std::move(completion)),
                 Engine::WhileDisabled::Run);
}

void SelectCharacter::OnWillAppear() {
    if (auto* pages = _pages.Get())
        pages->Resize();
    Base::OnWillAppear();
}

std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> SelectCharacter::LoadData()
    const {
    return OwnedRecords<Kiln::Entities::Forms::CharacterForm>(
        _masterManager.Get(), Kiln::SaveData::GameData::Instance().PlayerParameter().Characters());
}

void SelectCharacter::OnClickCharacter(Kiln::Views::CharacterContent& content) {
    if (!content.CharacterForm())
        return;
    auto& game = Kiln::SaveData::GameData::Instance();
    game.BroadcastParameter().Character(content.CharacterForm()->id);
    game.Save();
    Dismiss();
}

// From the picker the detail shows no story button.
void SelectCharacter::OnClickDetail(Kiln::Views::CharacterContent& content) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(CharacterDetail::ParameterKey::CharacterForm, content.CharacterForm());
    parameters->Set(CharacterDetail::ParameterKey::IsHome, "false");
    ModalViewController::ShowModal<CharacterDetail>(nullptr, nullptr, parameters);
}

void SelectCharacter::OnClickBack() {
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
