/*
 * Reads layouts and scenes through one shared parser and one shared cache. Load asks the cache
 * first and goes to the resource file on a miss. A scene is cached as its inner layout, so the
 * kind passed to the cache is what tells the two types apart.
 */
#include "engine/layout/layout_resource.h"

#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
std::optional<Layout> ReadAs(std::string_view text, const std::string& file, LayoutKind kind) {
    // Parsing with exceptions off turns bad JSON into a discarded value, tested next.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return LayoutReader::Read(text, file, kind);  // which says where the text goes wrong
    // A document that declares no kind also differs from `kind` and is refused here.
    if (LayoutReader::DeclaredKind(document) != kind) {
        Log::Warning(file + " is not a " + (kind == LayoutKind::Layout ? "layout" : "scene") +
                     " file");
        return std::nullopt;
    }
    return LayoutReader::ReadDocument(std::move(document), file, kind);
}
}  // namespace

std::optional<Layout> ResourceType<Layout>::Parse(std::string text, const std::string& file) {
    return ReadAs(text, file, LayoutKind::Layout);
}

std::optional<SceneLayout> ResourceType<SceneLayout>::Parse(std::string text,
                                                            const std::string& file) {
    auto layout = ReadAs(text, file, LayoutKind::Scene);
    if (!layout)
        return std::nullopt;
    return SceneLayout{std::move(*layout)};
}

std::optional<Layout> ResourceType<Layout>::Load(std::string_view path) {
    if (auto cached = LayoutCache::Find(path, LayoutKind::Layout))
        return cached;
    auto layout = Resources::ReadResource<Layout>(path);
    // A failed read is not remembered, so the next request tries the file again.
    if (layout)
        LayoutCache::Store(path, *layout);
    return layout;
}

std::optional<SceneLayout> ResourceType<SceneLayout>::Load(std::string_view path) {
    if (auto cached = LayoutCache::Find(path, LayoutKind::Scene))
        return SceneLayout{std::move(*cached)};
    auto scene = Resources::ReadResource<SceneLayout>(path);
    if (scene)
        LayoutCache::Store(path, scene->layout);
    return scene;
}

}  // namespace Engine
