/*
 * Finds an asset file from a path without extension and turns its raw contents into a typed value.
 * ReadResource calls LocateForLoad first, then reads the file and hands the contents to the Parse
 * of the wanted type. A step that fails here logs a line and gives none, so malformed JSON does
 * not throw.
 */
#include "engine/assets/resource_load.h"

#include "engine/log/log.h"

namespace Engine {

std::optional<Bytes> ResourceType<Bytes>::Parse(std::string data, const std::string&) {
    return Bytes{std::move(data)};
}

std::optional<DataAsset> ResourceType<DataAsset>::Parse(std::string text, const std::string& file) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("cannot read data asset " + file + ": not valid JSON");
        return std::nullopt;
    }
    // A document that names its own kind is read by the module of that kind (a layout, a
    // scene), never as plain data.
    const auto kind = document.find("kind");
    // find gives end() for a root that is not an object, so an array or a number passes as data,
    // and so does an object whose "kind" is not a string.
    if (kind != document.end() && kind->is_string()) {
        Log::Warning(file + " is a " + kind->get<std::string>() + " file, not a data asset");
        return std::nullopt;
    }
    return DataAsset{std::move(document)};
}

namespace Resources {

std::string_view KindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Layout:
            return "layout";
        case ResourceKind::Scene:
            return "scene";
        case ResourceKind::Data:
            return "data asset";
        case ResourceKind::Bytes:
            return "bytes";
        case ResourceKind::Picture:
            return "picture";
        case ResourceKind::Audio:
            return "audio";
        case ResourceKind::Font:
            return "font";
    }
    return "resource";
}

std::optional<std::string> LocateForLoad(std::string_view path, ResourceKind kind) {
    auto file = FindResource(path, kind);
    if (!file) {
        // A malformed path gets this warning on top of the error line FindResource has already
        // logged.
        Log::Warning("no " + std::string(KindName(kind)) + " resource at '" + std::string(path) +
                     "'");
    }
    return file;
}

}  // namespace Resources

}  // namespace Engine
