#pragma once
// Nested prefabs: a node with "prefab" stands for the whole tree of another layout file, renamed,
// with its own rect, active flag, extra components and children, and overrides addressed by node
// path inside the instanced tree (format: docs/layouts.md). Expanding a document replaces every
// instance by its tree, recursively, before the document is read as a plain layout.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/layout_failure.h"

namespace Engine::LayoutPrefabs {

// The text of a layout file by its path with extension ("Prefabs/Common/Dialog.json"); none
// when there is no such file.
using FileSource = std::function<std::optional<std::string>(std::string_view file)>;

// False, with the failure, for a missing prefab, an instancing cycle or a bad override. The
// files of the prefabs used are added to `sources`.
bool Expand(nlohmann::json& document, std::string_view file, const FileSource& source,
            std::vector<std::string>& sources, LayoutFailure& failure);

}  // namespace Engine::LayoutPrefabs
