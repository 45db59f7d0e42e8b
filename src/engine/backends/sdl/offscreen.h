#pragma once
// A renderer that draws into memory with SDL's software renderer: no display, no video
// subsystem. Headless runs capture screenshots from it.

#include <memory>

#include "engine/backends/sdl/sdl_renderer.h"

namespace Engine::Sdl {

// None, with an error line, when the surface cannot be made.
std::shared_ptr<SdlRenderer> CreateOffscreenRenderer(SizeI size);

}  // namespace Engine::Sdl
