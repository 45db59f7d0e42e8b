/*
 * Presents the character of a chapter passed in as a parameter, with the music paused while the
 * dialog is up. OnLoad fails without a chapter, which is why the later steps use _mainForm without
 * testing it. LoadPicture fetches the picture before the dialog appears, and OnWillAppear puts it
 * on screen. Until the tutorial is done, closing by button also opens the tutorial dialog.
 */
#include "screens/broadcast/add_character_effect.h"

#include "master/character_form.h"
#include "screens/broadcast/broadcast_sound.h"
#include "screens/broadcast/outside_screens.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/shell/main_controller_class.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

namespace {
bool IsTutorialDone() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone();
}
}  // namespace

void AddCharacterEffect::OnLoad(Completion completion) {
    const auto& parameters = ControllerParameter();
    _mainForm = parameters->Contains(ParameterKey::MainForm)
                    ? parameters->GetShared<Kiln::Entities::Forms::MainForm>(ParameterKey::MainForm)
                    : nullptr;
    if (!_mainForm) {
        completion(false);
        return;
    }
    // Runs even while the object is disabled, so the load does not depend on the dialog being
    // active.
    StartRoutine(LoadPicture(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> AddCharacterEffect::LoadPicture(Completion completion) {
    _sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::ImageHelper::CharacterDetailPath(_mainForm->Character));
    // A picture that did not load fails the opening, so the dialog does not appear without it.
    completion(_sprite != nullptr);
}

void AddCharacterEffect::OnWillAppear() {
    if (auto* image = _image.Get())
        image->sprite = _sprite;
    const auto* master = _masterManager.Get();
    const auto character =
        master ? master->Get<int, Kiln::Entities::Forms::CharacterForm>(_mainForm->Character)
               : nullptr;
    if (auto* name = _name.Get(); name && character)
        name->text = character->Name.value_or("");
    BroadcastSound::PauseMusic();
    // Remembers that a resume is owed; Dismiss clears it and leaves the music alone if no pause
    // took place.
    _musicPaused = true;
}

void AddCharacterEffect::OnClickClose() {
    if (!IsTutorialDone()) {
        ModalViewController::ShowModal(MainControllerClass(OutsideScreens::TutorialDialog), nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    Dismiss();
}

void AddCharacterEffect::OnEscapeKey() {
    // Ignored before the tutorial is done, since this way out would bypass the tutorial dialog
    // that OnClickClose opens.
    if (IsTutorialDone())
        Dismiss();
}

void AddCharacterEffect::Dismiss() {
    // Resumed once, however often the dialog is asked to close.
    if (_musicPaused) {
        _musicPaused = false;
        BroadcastSound::ResumeMusic();
    }
    ModalViewController::Dismiss();
}

}  // namespace Kiln::Controllers::Main
