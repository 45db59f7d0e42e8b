#pragma once
// A plain error window for a game that cannot start; where no display is, the caller's standard
// error line is all there is.

#include <string>

namespace Engine::Sdl {

void ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace Engine::Sdl
