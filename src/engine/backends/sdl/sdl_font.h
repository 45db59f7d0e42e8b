#pragma once
// A font family on SDL_ttf: the main face and a fallback face, opened from memory at each pixel
// size and style they are asked for. Kerning is off so that a line is exactly as wide as the
// sum of its advances, which is what the line breaker measures.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/renderer.h"

namespace Engine::Sdl {

class SdlFont final : public Font {
public:
    SdlFont(std::string name, std::string mainBytes, std::string fallbackBytes);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    const std::string& Name() const override { return _name; }
    float Advance(char32_t c, const TextStyle& style) override;
    LineMetrics Line(const TextStyle& style) override;

    // The face that draws `c` in `style`: the main face unless only the fallback has the glyph.
    // None when the font bytes could not be opened.
    TTF_Font* FaceFor(char32_t c, const TextStyle& style);
    TTF_Font* MainFace(const TextStyle& style) { return Face(false, style); }

private:
    using FaceKey = std::tuple<bool, int, int>;  // fallback?, pixel size, TTF style bits
    TTF_Font* Face(bool fallback, const TextStyle& style);

    std::string _name;
    std::string _mainBytes;
    std::string _fallbackBytes;
    std::map<FaceKey, TTF_Font*> _faces;
    std::unordered_map<uint64_t, float> _advances;
    bool _reportedFailure = false;
};

}  // namespace Engine::Sdl
