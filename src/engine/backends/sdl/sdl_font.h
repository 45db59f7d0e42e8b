#pragma once
// A font family on SDL_ttf: the main face and a fallback face, each read from its file on demand
// (FreeType streams it) and opened once, set to the pixel size and style of each use: a face
// per size would load the file's tables once per size. Kerning is off so that a line is exactly
// as wide as the sum of its advances, which is what the line breaker measures.

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/file_stream.h"
#include "engine/render/renderer.h"

namespace Engine::Sdl {

class SdlFont final : public Font {
public:
    SdlFont(std::string name, std::shared_ptr<const Resources::FileStream> main,
            std::shared_ptr<const Resources::FileStream> fallback);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    const std::string& Name() const override { return _name; }
    float Advance(char32_t c, const TextStyle& style) override;
    LineMetrics Line(const TextStyle& style) override;

    // The face that draws `c` in `style`: the main face unless only the fallback has the glyph.
    // None when the font file could not be opened. Set to `style` until the next call.
    TTF_Font* FaceFor(char32_t c, const TextStyle& style);

private:
    struct Source {
        std::shared_ptr<const Resources::FileStream> stream;
        TTF_Font* face = nullptr;
        bool opened = false;
        int size = 0;
        int style = 0;
    };
    TTF_Font* Face(Source& source, const TextStyle& style);

    std::string _name;
    Source _main;
    Source _fallback;
    std::unordered_map<uint64_t, float> _advances;
    bool _reportedFailure = false;
};

}  // namespace Engine::Sdl
