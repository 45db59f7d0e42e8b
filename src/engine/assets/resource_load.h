#pragma once
// Loading packaged resources by path without extension, as a given type: at once with Load<T>,
// or with LoadAsync<T>, whose result arrives in the routine step of the next frame. A missing
// resource, or one of another kind than asked for, gives none (with a warning), never an
// exception. Types: Layout, SceneLayout, Bytes (.bytes), DataAsset (any other JSON document);
// more come with a ResourceType specialization (kind and Parse).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/async/pending.h"
#include "engine/async/scheduler.h"
#include "engine/layout/layout.h"

namespace Engine {

struct Bytes {
    std::string data;
};

// A JSON document that is neither a layout nor a scene file.
struct DataAsset {
    nlohmann::json json;
};

template <class T>
struct ResourceType;

// Layouts and scenes are read once per path and kept (see LayoutCache).
template <>
struct ResourceType<Layout> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Layout;
    static std::optional<Layout> Parse(std::string text, const std::string& file);
    static std::optional<Layout> Load(std::string_view path);
};
template <>
struct ResourceType<SceneLayout> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Scene;
    static std::optional<SceneLayout> Parse(std::string text, const std::string& file);
    static std::optional<SceneLayout> Load(std::string_view path);
};
template <>
struct ResourceType<Bytes> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Bytes;
    static std::optional<Bytes> Parse(std::string data, const std::string& file);
};
template <>
struct ResourceType<DataAsset> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Data;
    static std::optional<DataAsset> Parse(std::string text, const std::string& file);
};

namespace Resources {

// The words the log uses for a kind ("layout").
std::string_view KindName(ResourceKind kind);
// The file of a resource path, or none with a warning that names path and kind.
std::optional<std::string> LocateForLoad(std::string_view path, ResourceKind kind);

// The resource read from its file now, past any cache.
template <class T>
std::optional<T> ReadResource(std::string_view path) {
    const auto file = LocateForLoad(path, ResourceType<T>::kind);
    if (!file)
        return std::nullopt;
    auto content = ReadFile(*file);
    if (!content)
        return std::nullopt;
    return ResourceType<T>::Parse(std::move(*content), *file);
}

template <class T>
std::optional<T> Load(std::string_view path) {
    if constexpr (requires { ResourceType<T>::Load(path); })
        return ResourceType<T>::Load(path);
    else
        return ReadResource<T>(path);
}

template <class T>
Pending<std::optional<T>> LoadAsync(std::string path) {
    Pending<std::optional<T>> pending;
    Scheduler::Current().CallNextFrame(
        [pending, path = std::move(path)]() mutable { pending.Complete(Load<T>(path)); });
    return pending;
}

}  // namespace Resources

}  // namespace Engine
