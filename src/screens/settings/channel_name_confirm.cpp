/*
 * Edits the channel name and stores it in the save. ChannelNameRule turns the stored name into
 * editable text and back, and its Stored result, empty for an unusable name, decides whether the
 * button, the Return key and the final change go ahead. The done flag of the tutorial decides
 * whether the player may leave without a name and whether TutorialDialog follows.
 */
#include "screens/settings/channel_name_confirm.h"

#include "engine/log/log.h"
#include "engine/render/utf8.h"
#include "engine/ui/event_system.h"
#include "game/channel_name_rule.h"
#include "screens/readers/tutorial_dialog.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

namespace {
bool NamingInTutorial() {
    return !Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone();
}
}  // namespace

void ChannelNameConfirm::OnWillAppear() {
    auto& field = *_newNameField;
    field.characterLimit = Game::ChannelNameRule::MaxEditableLength;
    field.SetText(Game::ChannelNameRule::Editable(
        Kiln::SaveData::GameData::Instance().PlayerParameter().Name()));
    if (auto* close = _closeButton.Get(); close && NamingInTutorial())
        close->SetActive(false);
    // Brings the button and the note in line with the text just set, before the player has typed
    // anything.
    OnEndEdit();
}

void ChannelNameConfirm::OnDidAppear() {
    Focus();
}

void ChannelNameConfirm::Focus() {
    auto& field = *_newNameField;
    Engine::EventSystem::Current().SetSelectedObject(&field.Owner());
    field.ActivateInputField();
}

void ChannelNameConfirm::OnEndEdit() {
    auto* decide = _decideButton.Get();
    auto* field = _newNameField.Get();
    if (decide)
        decide->SetInteractable(field &&
                                Game::ChannelNameRule::Stored(field->GetText()).has_value());
    auto& note = *_limitNote;
    // The length is counted on the decoded text, not in bytes: a kana takes three bytes in UTF-8
    // but counts as one character.
    note.SetActive(field && Engine::Utf8::Decode(field->GetText()).size() >=
                                static_cast<size_t>(Game::ChannelNameRule::MaxEditableLength));
}

void ChannelNameConfirm::OnSubmit() {
    auto* field = _newNameField.Get();
    if (field && Game::ChannelNameRule::Stored(field->GetText()))
        OnClickChange();
    else
        Focus();
}

void ChannelNameConfirm::OnClickChange() {
    if (_decided)
        return;
    auto* field = _newNameField.Get();
    const auto name = field ? Game::ChannelNameRule::Stored(field->GetText()) : std::nullopt;
    if (!name) {
        Engine::Log::Warning("ChannelNameConfirm: no name to confirm");
        return;
    }
    // Set after the name has passed, so a refused press leaves the dialog usable for another try.
    _decided = true;
    auto& game = Kiln::SaveData::GameData::Instance();
    game.PlayerParameter().Name(*name);
    game.Save();
    if (NamingInTutorial())
        ModalViewController::ShowModal<TutorialDialog>();
    Dismiss();
}

void ChannelNameConfirm::OnClickCancel() {
    Dismiss();
}

void ChannelNameConfirm::OnEscapeKey() {
    if (!NamingInTutorial())
        Dismiss();
}

}  // namespace Kiln::Controllers::Main
