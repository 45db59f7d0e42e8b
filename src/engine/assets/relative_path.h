#pragma once
// The rule for paths inside the assets: parts joined by single '/', nothing that could climb
// out of a mount or mean something else to PhysicsFS (which would quietly drop a leading '/').

#include <optional>
#include <string_view>

namespace Engine::Resources {

// Why the path is refused, or none when it is a plain relative path. The empty path (the root)
// is refused unless `rootAllowed`.
std::optional<std::string_view> WhyRefused(std::string_view path, bool rootAllowed = false);

}  // namespace Engine::Resources
