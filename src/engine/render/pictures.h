#pragma once
// Pictures by resource path ("Images/Ui/Option/btn-switch_on", a PNG in the assets), shared
// while in use. Without a renderer they still load as sprites of the right size, so headless
// layouts measure the same as drawn ones.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/texture.h"

namespace Engine::Pictures {

// A side longer than this is refused from the header, before decoding: several times the
// canvas's longer side, and what every renderer can hold as one texture.
inline constexpr int MaxSide = 4096;

// None, with an error line naming the path, for a missing, undecodable or oversized picture.
std::shared_ptr<const Sprite> Load(std::string_view resourcePath);
// A sprite of PNG bytes that come from elsewhere (a test, a capture).
std::shared_ptr<const Sprite> FromBytes(std::string_view bytes, std::string_view name);
// Forgets the cached pictures (a new renderer cannot draw the old textures).
void ClearCache();
// Changes with every ClearCache, so that holders of pictures can tell theirs are stale.
unsigned CacheGeneration();

}  // namespace Engine::Pictures

namespace Engine {
// A layout names a picture by its resource path; a missing one leaves the image empty (logged).
void from_json(const nlohmann::json& json, std::shared_ptr<const Sprite>& sprite);
}  // namespace Engine
