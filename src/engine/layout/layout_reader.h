#pragma once
// Reads a layout or scene file (format: docs/layouts.md): prefab instances expanded, theme
// styles and colours applied, every class, field, handler and node path checked. Anything wrong
// gives none and one error line naming the file and the node by its path of names.

#include <optional>
#include <string_view>

#include "engine/layout/layout.h"
#include "engine/layout/layout_prefabs.h"

namespace Engine::LayoutReader {

struct ReadOptions {
    // Prefabs and the theme; none: from the mounted resources.
    LayoutPrefabs::FileSource source;
    // Convert plain values (and load the pictures they name) once, now; off for a check that
    // must not load anything.
    bool convertValues = true;
    // A picture, sound or font path missing from the assets refuses the file. Otherwise the
    // miss is an error line naming the node, and the field stays empty.
    bool assetsRequired = false;
};

std::optional<Layout> Read(std::string_view text, std::string_view file, LayoutKind kind,
                           const ReadOptions& options = {});
// The same for a document already parsed.
std::optional<Layout> ReadDocument(nlohmann::json document, std::string_view file, LayoutKind kind,
                                   const ReadOptions& options = {});
// The kind a JSON document declares for itself ("kind": "layout" or "scene"); none otherwise.
std::optional<LayoutKind> DeclaredKind(const nlohmann::json& document);

}  // namespace Engine::LayoutReader
