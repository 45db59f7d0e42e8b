#pragma once
// A texture of an SDL renderer, keeping the bytes it was decoded from so that the whole picture
// can be written out again as a PNG.

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace Engine::Sdl {

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, SizeI size, std::string sourceBytes, bool opaque = false,
               std::optional<SDL_Color> colour = std::nullopt);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SizeI Size() const override { return _size; }
    SDL_Texture* Handle() const { return _texture; }
    // Empty for textures drawn by the engine itself (rendered text).
    const std::string& SourceBytes() const { return _sourceBytes; }
    // Every pixel fully opaque: drawn at full opacity it covers what is below without blending.
    bool Opaque() const { return _opaque; }
    bool OneColour() const override { return _colour.has_value(); }
    // The colour of every pixel, for a picture of one colour.
    const std::optional<SDL_Color>& Colour() const { return _colour; }

private:
    SDL_Texture* _texture;
    SizeI _size;
    std::string _sourceBytes;
    bool _opaque;
    std::optional<SDL_Color> _colour;
};

}  // namespace Engine::Sdl
