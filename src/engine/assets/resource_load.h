#pragma once
// Loading packaged resources by path without extension, as a given type: at once with Load<T>,
// or with LoadAsync<T>, whose result arrives in the routine step of the next frame. A missing
// resource, or one of another kind than asked for, gives none (with a warning), never an
// exception. Types here: Bytes (.bytes) and DataAsset (a JSON document that names no kind of its
// own). The module that owns a type adds it with a ResourceType specialization (kind, Parse and
// an optional cached Load) beside the type: layouts and scenes in layout/layout_resource.h,
// audio clips in audio/audio_clip.h.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/async/pending.h"
#include "engine/async/scheduler.h"

namespace Engine {

struct Bytes {
    std::string data;
};

// A JSON document that is no typed resource (no "kind" of its own).
struct DataAsset {
    nlohmann::json json;
};

template <class T>
struct ResourceType;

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
