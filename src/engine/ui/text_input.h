#pragma once
// Keyboard text for the focused input field, fed by the window: committed text, the IME's
// composition in progress, backspaces and the enter key. The field says whether it wants text
// and where its caret is, so the window can start text input and place the IME's candidates.

#include <string>

#include "engine/render/geometry.h"

namespace Engine {

struct TextInputState {
    // Set by the focused field.
    bool wanted = false;
    RectF caretArea;  // canvas units

    // Fed by the window; the field takes them each frame.
    std::string typed;
    std::string composition;
    int backspaces = 0;
    bool submitted = false;

    void TakeTyped() {
        typed.clear();
        backspaces = 0;
        submitted = false;
    }
};

namespace TextInput {
TextInputState& Current();
}  // namespace TextInput

}  // namespace Engine
