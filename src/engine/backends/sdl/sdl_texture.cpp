/*
 * Takes over a finished SDL texture and frees it on destruction; its size, bytes and colour facts
 * are stored as given.
 */
#include "engine/backends/sdl/sdl_texture.h"

namespace Engine::Sdl {

SdlTexture::SdlTexture(SDL_Texture* texture, SizeI size, std::string sourceBytes, bool opaque,
                       std::optional<SDL_Color> colour)
    : _texture(texture),
      _size(size),
      _sourceBytes(std::move(sourceBytes)),
      _opaque(opaque),
      _colour(colour) {}

SdlTexture::~SdlTexture() {
    // SDL frees a renderer's textures along with it, so this must run while the renderer still
    // exists.
    SDL_DestroyTexture(_texture);
}

}  // namespace Engine::Sdl
