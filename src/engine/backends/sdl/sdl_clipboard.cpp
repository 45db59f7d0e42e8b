/*
 * Passes text to SDL as a C string, so whatever follows a zero byte in it is not copied.
 */
#include "engine/backends/sdl/sdl_clipboard.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Sdl {

bool CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("the clipboard cannot take the text: {}", SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace Engine::Sdl
