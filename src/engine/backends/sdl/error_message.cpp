/*
 * Shows an SDL error box with no parent window and waits until it is closed.
 */
#include "engine/backends/sdl/error_message.h"

#include <SDL.h>

namespace Engine::Sdl {

void ShowErrorMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine::Sdl
