/*
 * Pairs a 32-bit surface in memory with a software renderer drawing into it, and gives both to the
 * SdlRenderer that is returned.
 */
#include "engine/backends/sdl/offscreen.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Sdl {

std::shared_ptr<SdlRenderer> CreateOffscreenRenderer(SizeI size) {
    EnsureLibrariesStarted();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(fmt::format("cannot make an offscreen renderer of {}x{}: {}", size.w, size.h,
                               SDL_GetError()));
        // The surface exists when only the renderer failed, and nothing else would free it.
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_shared<SdlRenderer>(renderer, nullptr, surface);
}

}  // namespace Engine::Sdl
