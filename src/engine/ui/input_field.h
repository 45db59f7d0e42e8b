#pragma once
// A one-line text input. A click focuses it: the window starts text input and places the input
// method's candidates at the caret. Typed text goes in at the caret up to the length limit;
// Backspace, Delete, Left, Right, Home and End edit and move in code points; the input method's
// composition shows underlined at the caret until it is committed. The caret blinks while the
// field has the keyboard. Enter or focus moving elsewhere ends the edit and calls onEndEdit, and
// Enter then calls onSubmit.

#include <string>

#include "engine/reflect/class_builder.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/text_input.h"

namespace Engine {

class InputField : public Selectable, public PointerClickHandler {
public:
    static void Bind(ClassBuilder<InputField>& c) {
        c.Base<Selectable>()
            .Field("textComponent", &InputField::textComponent)
            .Optional()
            .Field("placeholder", &InputField::placeholder)
            .Optional()
            .Field("caret", &InputField::caret)
            .Optional()
            .Field("compositionUnderline", &InputField::compositionUnderline)
            .Optional()
            .Field("text", &InputField::_text)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit)
            .Field("onSubmit", &InputField::onSubmit);
    }

    // Blinks on, then off, each this long.
    static constexpr double CaretBlinkSeconds = 0.5;

    Weak<Text> textComponent;
    Weak<Graphic> placeholder;  // shown while the text is empty
    // Children of the text's node, anchored at its left edge: moved along it to the caret and
    // under the composition.
    Weak<SceneObject> caret;
    Weak<SceneObject> compositionUnderline;
    int characterLimit = 0;  // in characters; 0: no limit
    Event onValueChanged;
    Event onEndEdit;
    Event onSubmit;

    const std::string& GetText() const { return _text; }
    // Cut to the limit, the caret at the end; tells onValueChanged when it changes.
    void SetText(std::string text);
    size_t CaretIndex() const { return _edit.Caret(); }
    bool IsFocused() const { return _focused; }
    bool CaretShown() const { return _caretOn; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;
    void OnDeselect() override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;

private:
    void TakeEntries(TextInputState& input);
    void Show();
    void PlaceAlongText(SceneObject* node, float from, float to, bool shown);
    void RestartBlink();
    void Blink();

    TextEdit _edit;
    std::string _text;
    std::string _shownComposition;
    int _shownCompositionCaret = -1;
    float _shownScale = 0;  // the text's drawn scale the caret was placed at
    bool _focused = false;
    bool _caretOn = false;
    double _blinkStart = 0;
};

}  // namespace Engine
