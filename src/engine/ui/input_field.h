#pragma once
// A one-line text input. A click focuses it: the window starts text input (with IME
// composition, shown after the text while it is being composed); typed text is appended up to
// the length limit, backspace removes the last character; Enter or focus moving elsewhere ends
// the edit and calls onEndEdit, and Enter then calls onSubmit.

#include <string>

#include "engine/reflect/class_builder.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Engine {

class InputField : public Selectable, public PointerClickHandler {
public:
    static void Bind(ClassBuilder<InputField>& c) {
        c.Base<Selectable>()
            .Field("textComponent", &InputField::textComponent)
            .Optional()
            .Field("placeholder", &InputField::placeholder)
            .Optional()
            .Field("text", &InputField::_text)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit)
            .Field("onSubmit", &InputField::onSubmit);
    }

    Weak<Text> textComponent;
    Weak<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;     // in characters; 0: no limit
    Event onValueChanged;
    Event onEndEdit;
    Event onSubmit;

    const std::string& GetText() const { return _text; }
    // Cut to the limit; tells onValueChanged when it changes.
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;
    void OnDeselect() override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;

private:
    void Show();
    std::string Limited(std::string text) const;

    std::string _text;
    bool _focused = false;
};

}  // namespace Engine
