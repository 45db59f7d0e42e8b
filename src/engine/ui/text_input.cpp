/*
 * Keeps one shared text input state, created on first use.
 */
#include "engine/ui/text_input.h"

namespace Engine::TextInput {

TextInputState& Current() {
    static TextInputState state;
    return state;
}

}  // namespace Engine::TextInput
