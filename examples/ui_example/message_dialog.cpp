/*
 * Packs a title and a message into controller parameters, and on load writes them into the
 * dialog's bound texts, with an absent one shown as empty.
 */
#include "message_dialog.h"

namespace UIExample {

Parameters MessageDialog::With(std::string_view title, std::string_view message) {
    auto parameters = ParameterDictionary::New();
    // Stored as strings of their own, since the viewed text may be gone by the time the dialog
    // loads.
    parameters->Set(ParameterKey::Title, std::string(title));
    parameters->Set(ParameterKey::Message, std::string(message));
    return parameters;
}

void MessageDialog::OnLoad(Completion completion) {
    const Parameters& parameters = ControllerParameter();
    if (auto* title = _title.Get())
        title->text = parameters->GetString(ParameterKey::Title).value_or("");
    if (auto* message = _message.Get())
        message->text = parameters->GetString(ParameterKey::Message).value_or("");
    completion(true);
}

}  // namespace UIExample
