/*
 * Loads a character's picture before the dialog appears, then shows it with the name while the
 * music is paused. The chapter passed as a parameter names the character, and a missing chapter or
 * picture fails the load. Closing runs through Dismiss, which resumes the music, and _leaving
 * keeps that to one time.
 */
#include "screens/readers/add_character_effect.h"

#include "engine/log/log.h"
#include "master/character_form.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/readers/tutorial_dialog.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::MainForm;

namespace {
bool ArrivesInTutorial() {
    return !Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone();
}
}  // namespace

void AddCharacterEffect::OnLoad(Completion completion) {
    _mainForm = ControllerParameter()->GetShared<MainForm>(ParameterKey::MainForm);
    if (!_mainForm) {
        Engine::Log::Error("AddCharacterEffect: opened without a chapter");
        completion(false);
        return;
    }
    StartRoutine(LoadPicture(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> AddCharacterEffect::LoadPicture(Completion completion) {
    const std::string path = Kiln::Utility::ImageHelper::CharacterDetailPath(_mainForm->Character);
    _sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(path);
    if (!_sprite)
        Engine::Log::Error("AddCharacterEffect: no picture " + path);
    completion(_sprite != nullptr);
}

void AddCharacterEffect::OnWillAppear() {
    _image->sprite = _sprite;
    auto* master = _masterManager.Get();
    // Without the master manager or the character's record the label keeps its text; a record
    // without a name empties it.
    const auto character = master ? master->Get<int, CharacterForm>(_mainForm->Character) : nullptr;
    if (auto* name = _name.Get(); name && character)
        name->text = character->Name.value_or("");
    Kiln::Services::GameSound::PauseMusic();
}

void AddCharacterEffect::OnClickClose() {
    if (_leaving)
        return;
    // The tutorial step is opened before this dialog goes. The check of _leaving above keeps a
    // second tap from opening it twice.
    if (ArrivesInTutorial())
        ModalViewController::ShowModal<TutorialDialog>();
    Dismiss();
}

void AddCharacterEffect::OnEscapeKey() {
    // During the tutorial the key is ignored, because closing this way would skip the
    // TutorialDialog that OnClickClose opens.
    if (!ArrivesInTutorial())
        Dismiss();
}

void AddCharacterEffect::Dismiss() {
    if (_leaving)
        return;
    // Set before the music resumes, so that a repeated call returns early and one pause is matched
    // by one resume.
    _leaving = true;
    Kiln::Services::GameSound::ResumeMusic();
    ModalViewController::Dismiss();
}

}  // namespace Kiln::Controllers::Main
