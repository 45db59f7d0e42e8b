#include "engine/ui/input_field.h"

#include "engine/render/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_input.h"

namespace Engine {

void InputField::OnCreated() {
    Selectable::OnCreated();
    SetTicks(Ticks::Both);
    _text = Limited(_text);
    Show();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    if (_focused)
        DeactivateInputField();
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit <= 0)
        return text;
    std::u32string decoded = Utf8::Decode(text);
    if (decoded.size() <= static_cast<size_t>(characterLimit))
        return text;
    decoded.resize(static_cast<size_t>(characterLimit));
    return Utf8::Encode(decoded);
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    if (text == _text)
        return;
    _text = std::move(text);
    Show();
    onValueChanged.Invoke();
}

void InputField::Show() {
    std::string shown = _text;
    if (_focused)
        shown += TextInput::Current().composition;
    if (Text* label = textComponent.Get())
        label->text = shown;
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(shown.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable())
        return;
    _focused = true;
    TextInputState& input = TextInput::Current();
    input.wanted = true;
    input.caretArea = UiGeometry::WorldRect(Owner());
    input.composition.clear();
    input.TakeTyped();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    _focused = false;
    TextInputState& input = TextInput::Current();
    input.wanted = false;
    input.composition.clear();
    input.TakeTyped();
    Show();
    onEndEdit.Invoke();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!_focused)
        return;
    TextInputState& input = TextInput::Current();
    std::u32string text = Utf8::Decode(_text);
    const int removed = std::min<int>(input.backspaces, static_cast<int>(text.size()));
    text.resize(text.size() - static_cast<size_t>(removed));
    const bool submitted = input.submitted;
    std::string typed = input.typed;
    input.TakeTyped();
    SetText(Utf8::Encode(text) + typed);
    Show();
    if (submitted) {
        EventSystem::Current().SetSelectedObject(nullptr);
        DeactivateInputField();
        onSubmit.Invoke();
    }
}

}  // namespace Engine
