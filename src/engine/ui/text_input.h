#pragma once
// Keyboard text for the focused input field, fed by the window: committed text and editing keys
// in the order they came, the input method's composition in progress, and the enter key. The
// field says whether it wants text and where its caret is, so the window can start text input
// and place the input method's candidates there.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/text_edit.h"

namespace Engine {

struct TextInputState {
    // Committed text, or a key that edits at the caret.
    struct Entry {
        std::string text;
        std::optional<TextEditKey> key;
    };

    // Set by the focused field.
    bool wanted = false;
    RectF caretArea;  // canvas units

    // Fed by the window; the field takes them each frame.
    std::vector<Entry> entries;
    std::string composition;
    int compositionCaret = -1;  // code points into the composition; -1: at its end
    bool submitted = false;

    void Type(std::string text) { entries.push_back({std::move(text), std::nullopt}); }
    void Press(TextEditKey key) { entries.push_back({{}, key}); }
    void SetComposition(std::string text, int caret) {
        composition = std::move(text);
        compositionCaret = caret;
    }
    void ClearComposition() { SetComposition({}, -1); }
    void TakeTyped() {
        entries.clear();
        submitted = false;
    }
};

namespace TextInput {
TextInputState& Current();
}  // namespace TextInput

}  // namespace Engine
