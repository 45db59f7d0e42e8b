#pragma once
// Fonts by resource path ("Fonts/main", a TrueType file in the assets). Every font falls back to
// "Fonts/fallback" for the glyphs it lacks.

#include <memory>
#include <string_view>

#include "engine/render/renderer.h"

namespace Engine::Fonts {

constexpr std::string_view MainFont = "Fonts/main";
constexpr std::string_view FallbackFont = "Fonts/fallback";

// None, with an error line, when there is no renderer or the font cannot be read.
std::shared_ptr<Font> Load(std::string_view resourcePath);
void ClearCache();

}  // namespace Engine::Fonts
