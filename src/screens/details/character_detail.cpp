/*
 * Loads a character's picture before the dialog is shown, then fills the fields from the record.
 * OnLoad takes the record from the parameters and hands the completion to LoadPicture, which keeps
 * the sprite for OnWillAppear to use. The parameters are built here too, from the typed arguments,
 * under the same keys that are read back.
 */
#include "screens/details/character_detail.h"

#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/open_screen.h"
#include "screens/screen_ids.h"

namespace Kiln::Controllers::Main {

void CharacterDetail::OnLoad(Completion completion) {
    const auto& parameters = ControllerParameter();
    if (!parameters || !parameters->Contains(ParameterKey::CharacterForm)) {
        completion(true);
        return;
    }
    _characterForm =
        parameters->GetShared<Kiln::Entities::Forms::CharacterForm>(ParameterKey::CharacterForm);
    // A key that is there but yields no record fails the load, whereas a missing key counts as
    // loaded.
    if (!_characterForm) {
        completion(false);
        return;
    }
    // The object is inactive while it loads, so the routine must run regardless.
    StartRoutine(LoadPicture(std::move(completion)));
}

Engine::Task<> CharacterDetail::LoadPicture(Completion completion) {
    _characterSprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::ImageHelper::CharacterDetailPath(_characterForm->id));
    // A picture that does not arrive fails the load, even though the record is there.
    completion(_characterSprite != nullptr);
}

void CharacterDetail::OnWillAppear() {
    const auto& parameters = ControllerParameter();
    // A missing flag counts as false. Nothing here switches _story off again.
    if (parameters && parameters->GetBool(ParameterKey::IsHome).value_or(false))
        _story->SetActive(true);
    if (!_characterForm)
        return;
    _image->sprite = _characterSprite;
    _name->text = _characterForm->Name.value_or("");
    _favoriteField->text = _characterForm->FavoriteField.value_or("");
    _description->text = _characterForm->Description.value_or("");
}

void CharacterDetail::OnClickStory() {
    Screens::Open(Screens::Archive, {.character = _characterForm});
    Dismiss();
}

Parameters Screens::CharacterDetailArguments::ToParameters() const {
    auto parameters = Screens::RecordParameters(CharacterDetail::ParameterKey::CharacterForm, form);
    parameters->Set(CharacterDetail::ParameterKey::IsHome, isHome ? "true" : "false");
    return parameters;
}

}  // namespace Kiln::Controllers::Main
