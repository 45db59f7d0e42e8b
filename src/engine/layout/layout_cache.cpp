#include "engine/layout/layout_cache.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/reflect/class_registry.h"
#include "engine/render/pictures.h"
#include "engine/time/clock.h"

namespace Engine::LayoutCache {

namespace {

// A kept layout holds its pictures: one not asked for in this long is forgotten at the next read
// of a layout from its file (a screen change), so the pictures of closed screens go with their
// objects instead of staying for the whole run.
constexpr double kKeepSeconds = 1.0;

std::map<std::string, Kept, std::less<>>& Cache() {
    return CurrentTable().entries;
}

bool Current(const Kept& kept) {
    return kept.mounts == Resources::MountGeneration() &&
           kept.pictures == Pictures::CacheGeneration() &&
           kept.classes == ClassRegistry::OverrideGeneration();
}

std::string_view WithoutExtension(std::string_view path) {
    constexpr std::string_view extension = ".json";
    if (path.ends_with(extension))
        path.remove_suffix(extension.size());
    return path;
}

}  // namespace

std::optional<Layout> Find(std::string_view path, LayoutKind kind) {
    auto& cache = Cache();
    const auto found = cache.find(path);
    if (found == cache.end())
        return std::nullopt;
    if (!Current(found->second)) {
        cache.erase(found);
        return std::nullopt;
    }
    if (found->second.layout.Kind() != kind)
        return std::nullopt;
    found->second.used = Time::Current().AppTime();
    return found->second.layout;
}

void Store(std::string_view path, const Layout& layout) {
    const double now = Time::Current().AppTime();
    std::erase_if(Cache(),
                  [&](const auto& entry) { return now - entry.second.used > kKeepSeconds; });
    Cache().insert_or_assign(std::string(path),
                             Kept{layout, Resources::MountGeneration(), Pictures::CacheGeneration(),
                                  ClassRegistry::OverrideGeneration(), now});
}

void Invalidate() {
    Cache().clear();
}

void Invalidate(std::string_view path) {
    const std::string_view resource = WithoutExtension(path);
    const std::string file = std::string(resource) + ".json";
    std::erase_if(Cache(), [&](const auto& entry) {
        const auto& sources = entry.second.layout.Sources();
        return entry.first == resource ||
               std::find(sources.begin(), sources.end(), file) != sources.end();
    });
}

size_t Size() {
    std::erase_if(Cache(), [](const auto& entry) { return !Current(entry.second); });
    return Cache().size();
}

}  // namespace Engine::LayoutCache
