#pragma once
// The desktop's clipboard, through SDL's video (which must be started).

#include <string>

namespace Engine::Sdl {

// False, with a warning line, when the text could not be put on the clipboard.
bool CopyToClipboard(const std::string& text);

}  // namespace Engine::Sdl
