/*
 * Turns PNG bytes into sprites and shares them by resource path. Load looks in the cache, then
 * finds and reads the file and hands its bytes to FromBytes, which checks the header and takes a
 * texture from the current renderer or, with none, makes one that holds only the size. The cache
 * keeps weak references, so it does not keep a picture alive by itself. Clearing it raises a
 * generation number that holders can compare with the one they noted.
 */
#include "engine/render/pictures.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"

namespace Engine::Pictures {

namespace {

// A picture known only by its size: what runs without a renderer get.
class SizedTexture final : public Texture {
public:
    explicit SizedTexture(SizeI size) : _size(size) {}
    SizeI Size() const override { return _size; }

private:
    SizeI _size;
};

uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The first byte ends up highest: 00 00 01 02 gives 258. The caller makes sure that four bytes
    // exist from `at`.
    for (size_t k = 0; k < 4; ++k)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// The size a PNG's header declares; none when the bytes do not start like a PNG.
std::optional<SizeI> PngSize(std::string_view bytes) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // Eight bytes of signature, four of chunk length, four of chunk type and two sides of four
    // bytes make 24, so the reads at 16 and 20 stay inside.
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const uint32_t w = BigEndian32(bytes, 16);
    const uint32_t h = BigEndian32(bytes, 20);
    // A side above INT32_MAX would not survive the cast to int below.
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX)
        return std::nullopt;
    return SizeI{static_cast<int>(w), static_cast<int>(h)};
}

std::map<std::string, std::weak_ptr<const Sprite>, std::less<>>& Cache() {
    // The transparent std::less<> lets find take a string_view without building a string.
    static std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<const Sprite> FromBytes(std::string_view bytes, std::string_view name) {
    // Measured before decoding: the decoder would allocate whatever the header declares.
    const auto declared = PngSize(bytes);
    if (!declared) {
        Log::Error(fmt::format("picture {} is not a PNG file", name));
        return nullptr;
    }
    if (declared->w > MaxSide || declared->h > MaxSide) {
        Log::Error(
            fmt::format("picture {} is {} x {} pixels, larger than the {} x {} a picture may be",
                        name, declared->w, declared->h, MaxSide, MaxSide));
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    if (Renderer* renderer = Graphics::Current())
        texture = renderer->LoadTexture(bytes, name);
    else
        texture = std::make_shared<SizedTexture>(*declared);
    if (!texture)
        return nullptr;
    // The texture's own size is used from here on, not the header's, so the region spans what was
    // really loaded.
    const SizeI size = texture->Size();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->region = {0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
    sprite->name = std::string(BaseName(name));
    return sprite;
}

std::shared_ptr<const Sprite> Load(std::string_view resourcePath) {
    auto& cache = Cache();
    const auto cached = cache.find(resourcePath);
    if (cached != cache.end()) {
        // The lock fails once the last user has let go; the picture is then read again and its
        // entry overwritten.
        if (auto sprite = cached->second.lock())
            return sprite;
    }
    const auto file = Resources::FindResource(resourcePath, Resources::ResourceKind::Picture);
    if (!file) {
        Log::Error(fmt::format("picture not found: {}", resourcePath));
        return nullptr;
    }
    const auto bytes = Resources::ReadFile(*file);
    if (!bytes)
        return nullptr;
    auto loaded = FromBytes(*bytes, resourcePath);
    if (!loaded)
        return nullptr;
    // FromBytes returns a const sprite, so the path goes into a copy, and that copy is what the
    // cache and the caller share.
    auto sprite = std::make_shared<Sprite>(*loaded);
    sprite->path = std::string(resourcePath);
    cache[std::string(resourcePath)] = sprite;
    return sprite;
}

unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
}

void ClearCache() {
    // Sprites still in use live on with their holders; only later calls of Load make new ones.
    Cache().clear();
    ++Generation();
}

unsigned CacheGeneration() {
    return Generation();
}

}  // namespace Engine::Pictures

namespace Engine {

void from_json(const nlohmann::json& json, std::shared_ptr<const Sprite>& sprite) {
    // A value that is neither null nor a string makes get throw.
    sprite = json.is_null() ? nullptr : Pictures::Load(json.get<std::string>());
}

}  // namespace Engine
