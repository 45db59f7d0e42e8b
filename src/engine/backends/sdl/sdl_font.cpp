#include "engine/backends/sdl/sdl_font.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace Engine::Sdl {

namespace {

int PixelSize(const TextStyle& style) {
    return std::clamp(static_cast<int>(std::lround(style.size)), 1, 1000);
}

int StyleBits(const TextStyle& style) {
    return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
}

}  // namespace

SdlFont::SdlFont(std::string name, std::string mainBytes, std::string fallbackBytes)
    : _name(std::move(name)),
      _mainBytes(std::move(mainBytes)),
      _fallbackBytes(std::move(fallbackBytes)) {}

SdlFont::~SdlFont() {
    for (auto& [key, face] : _faces) {
        if (face)
            TTF_CloseFont(face);
    }
}

TTF_Font* SdlFont::Face(bool fallback, const TextStyle& style) {
    const FaceKey key{fallback, PixelSize(style), StyleBits(style)};
    if (const auto found = _faces.find(key); found != _faces.end())
        return found->second;
    const std::string& bytes = fallback ? _fallbackBytes : _mainBytes;
    TTF_Font* face = nullptr;
    if (!bytes.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        face = TTF_OpenFontRW(source, 1, std::get<1>(key));
        if (face) {
            TTF_SetFontKerning(face, 0);
            TTF_SetFontStyle(face, std::get<2>(key));
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        } else if (!_reportedFailure) {
            _reportedFailure = true;
            Log::Error(fmt::format("cannot open font {}: {}", _name, TTF_GetError()));
        }
    }
    _faces[key] = face;
    return face;
}

TTF_Font* SdlFont::FaceFor(char32_t c, const TextStyle& style) {
    TTF_Font* main = Face(false, style);
    if (main && TTF_GlyphIsProvided32(main, c))
        return main;
    if (TTF_Font* fallback = Face(true, style); fallback && TTF_GlyphIsProvided32(fallback, c)) {
        return fallback;
    }
    return main;
}

float SdlFont::Advance(char32_t c, const TextStyle& style) {
    const uint64_t key = (static_cast<uint64_t>(PixelSize(style)) << 40) |
                         (static_cast<uint64_t>(StyleBits(style)) << 32) | c;
    if (const auto found = _advances.find(key); found != _advances.end())
        return found->second;
    float advance = 0;
    if (TTF_Font* face = FaceFor(c, style)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, value = 0;
        if (TTF_GlyphMetrics32(face, c, &minX, &maxX, &minY, &maxY, &value) == 0) {
            advance = static_cast<float>(value);
        }
    }
    _advances[key] = advance;
    return advance;
}

LineMetrics SdlFont::Line(const TextStyle& style) {
    TTF_Font* face = Face(false, style);
    if (!face)
        face = Face(true, style);
    if (!face)
        return {style.size * 0.8f, style.size * 1.2f};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontLineSkip(face))};
}

}  // namespace Engine::Sdl
