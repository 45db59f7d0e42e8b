/*
 * Loads fonts through the installed renderer and caches them by resource path, failures included.
 * Load tries the cache, then needs a renderer, then opens the files; after ClearCache a path is
 * tried afresh.
 */
#include "engine/render/fonts.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"

namespace Engine::Fonts {

namespace {

std::map<std::string, std::shared_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const Resources::FileStream> OpenFont(std::string_view resourcePath) {
    // Fonts are raw files; ".ttf" is their only extension.
    const std::string file = std::string(resourcePath) + ".ttf";
    if (!Resources::Exists(file))
        return nullptr;
    return Resources::OpenStream(file);
}

}  // namespace

std::shared_ptr<Font> Load(std::string_view resourcePath) {
    auto& cache = Cache();
    // A hit may be null: a font that failed before ends here without another search or error line.
    if (const auto found = cache.find(resourcePath); found != cache.end())
        return found->second;
    Renderer* renderer = Graphics::Current();
    // Not cached, so the same path can still load once a renderer is installed.
    if (!renderer)
        return nullptr;
    auto main = OpenFont(resourcePath);
    if (!main) {
        Log::Error(fmt::format("font not found: {}", resourcePath));
        cache[std::string(resourcePath)] = nullptr;  // say it once, not every frame
        return nullptr;
    }
    // The fallback font gets no fallback of its own, and a missing fallback file is passed on as
    // null without an error here.
    auto fallback = resourcePath != FallbackFont ? OpenFont(FallbackFont) : nullptr;
    auto font = renderer->LoadFont(resourcePath, std::move(main), std::move(fallback));
    cache[std::string(resourcePath)] = font;
    return font;
}

void ClearCache() {
    Cache().clear();
}

}  // namespace Engine::Fonts
