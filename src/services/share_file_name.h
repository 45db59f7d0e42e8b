#pragma once
// Picture names come from resource names and callers; a share must never write outside its
// folder, so a name is reduced to one plain file-name component.

#include <string>
#include <string_view>

namespace Kiln::Services {

// The last path component of `name` (either slash separates), without control characters;
// `fallback` when nothing usable is left ("", ".", "..").
std::string SafeFileName(std::string_view name, std::string_view fallback);

}  // namespace Kiln::Services
