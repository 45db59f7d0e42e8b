/*
 * Edits one line of text from the shared TextInputState and shows it through a label, a caret node
 * and an underline node. While focused, Update applies the queued entries to `_edit`, copies the
 * result to `_text`, and calls Show when something visible changed. Comparing `_edit` with `_text`
 * before that copy decides whether onValueChanged runs. Show reads `_focused` and `_caretOn`, so
 * both are set before it is called.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/render/utf8.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

namespace {
// The count is capped at the decoded length because a longer resize would append null characters.
std::string FirstCodePoints(const std::string& text, size_t count) {
    std::u32string decoded = Utf8::Decode(text);
    decoded.resize(std::min(count, decoded.size()));
    return Utf8::Encode(decoded);
}
}  // namespace

void InputField::OnCreated() {
    Selectable::OnCreated();
    SetTicks(Ticks::Both);
    // The limit goes in before the text so that the loaded text is cut by it, then the result is
    // read back without calling onValueChanged. A negative limit counts as 0, no limit.
    _edit.SetLimit(static_cast<size_t>(std::max(0, characterLimit)));
    _edit.SetText(_text);
    _text = _edit.Text();
    Show();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    if (_focused)
        DeactivateInputField();
}

void InputField::SetText(std::string text) {
    _edit.SetLimit(static_cast<size_t>(std::max(0, characterLimit)));
    _edit.SetText(text);
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" changes nothing and
    // no event runs.
    const bool changed = _edit.Text() != _text;
    _text = _edit.Text();
    Show();
    if (changed)
        onValueChanged.Invoke();
}

void InputField::PlaceAlongText(SceneObject* node, float from, float to, bool shown) {
    if (!node)
        return;
    node->SetActive(shown);
    RectTransform& rect = node->Rect();
    rect.anchoredPosition = Vector2{from, rect.anchoredPosition.Get().y};
    // The caret passes 0 as `to`, so it keeps the width it has; only a real span resizes the node.
    if (to > from)
        rect.sizeDelta = Vector2{to - from, rect.sizeDelta.Get().y};
}

void InputField::Show() {
    TextInputState& input = TextInput::Current();
    _shownComposition = _focused ? input.composition : std::string();
    _shownCompositionCaret = input.compositionCaret;
    const TextEdit::Shown shown = _edit.WithComposition(_shownComposition, _shownCompositionCaret);
    Text* label = textComponent.Get();
    if (label)
        label->text = shown.text;
    _shownScale = label ? label->DrawnScale() : 0;
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(shown.text.empty());
    // The field's text runs from its left edge, so the caret stands at the width before it.
    const auto widthTo = [&](size_t codePoints) {
        return label ? label->LineWidth(FirstCodePoints(shown.text, codePoints)) : 0.0f;
    };
    PlaceAlongText(caret.Get(), widthTo(shown.caret), 0, _focused && _caretOn);
    const bool composing = _focused && !_shownComposition.empty();
    PlaceAlongText(compositionUnderline.Get(), widthTo(shown.compositionBegin),
                   widthTo(shown.compositionEnd), composing);
    if (_focused) {
        const SceneObject* at = caret.Get();
        input.caretArea = UiGeometry::WorldRect(at ? *at : Owner());
    }
}

void InputField::RestartBlink() {
    _blinkStart = Time::Current().AppTime();
    Blink();
}

// A wake at each blink instead of a routine: a resumed routine costs the frame after it too.
void InputField::Blink() {
    const double now = Time::Current().AppTime();
    // Counts whole phases since the start, even ones on: 1.2 seconds in, floor(2.4) is 2, so the
    // caret is on and the next wake is at 1.5. The 1e-9 keeps a wake that lands a rounding error
    // short of its boundary from counting as the phase before.
    const double phases = std::floor((now - _blinkStart) / CaretBlinkSeconds + 1e-9);
    const bool on = static_cast<long long>(phases) % 2 == 0;
    if (on != _caretOn) {
        _caretOn = on;
        if (SceneObject* node = caret.Get())
            node->SetActive(on);
    }
    Scheduler::Current().WakeAt(_blinkStart + (phases + 1) * CaretBlinkSeconds);
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable())
        return;
    _focused = true;
    TextInputState& input = TextInput::Current();
    input.wanted = true;
    input.ClearComposition();
    input.TakeTyped();
    RestartBlink();
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before anything else runs, so a second call, even from an onEndEdit handler, returns
    // at once.
    _focused = false;
    _caretOn = false;
    TextInputState& input = TextInput::Current();
    input.wanted = false;
    input.ClearComposition();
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

void InputField::TakeEntries(TextInputState& input) {
    _edit.SetLimit(static_cast<size_t>(std::max(0, characterLimit)));
    // Keys and text are applied in their queued order: "ab", Left, "c" gives "acb".
    for (const TextInputState::Entry& entry : input.entries) {
        if (entry.key)
            _edit.Apply(*entry.key);
        else
            _edit.Insert(entry.text);
    }
    const bool edited = !input.entries.empty();
    input.entries.clear();
    const bool changed = _edit.Text() != _text;
    _text = _edit.Text();
    if (edited)
        RestartBlink();
    if (edited || input.composition != _shownComposition ||
        input.compositionCaret != _shownCompositionCaret)
        Show();
    if (changed)
        onValueChanged.Invoke();
}

void InputField::Update() {
    if (!_focused)
        return;
    TextInputState& input = TextInput::Current();
    TakeEntries(input);
    // Placed before the text was first drawn, or drawn at another size since: placed anew.
    if (const Text* label = textComponent.Get(); label && label->DrawnScale() != _shownScale)
        Show();
    Blink();
    if (input.submitted) {
        input.submitted = false;
        EventSystem::Current().SetSelectedObject(nullptr);
        // Does nothing if losing the selection already ended the edit through OnDeselect;
        // otherwise it ends here, so onEndEdit comes before onSubmit either way.
        DeactivateInputField();
        onSubmit.Invoke();
    }
}

}  // namespace Engine
