#pragma once
// Reads a layout or scene file (format: docs/layouts.md). Anything wrong (not JSON, another kind
// of file, an unknown class, field or handler, a node path that leads nowhere, a value of the
// wrong type) gives none and one error line naming the file and the place in it.

#include <optional>
#include <string_view>

#include "engine/layout/layout.h"

namespace Engine::LayoutReader {

std::optional<Layout> Read(std::string_view text, std::string_view file, LayoutKind kind);
// The kind a JSON document declares for itself ("kind": "layout" or "scene"); none otherwise.
std::optional<LayoutKind> DeclaredKind(const nlohmann::json& document);

}  // namespace Engine::LayoutReader
