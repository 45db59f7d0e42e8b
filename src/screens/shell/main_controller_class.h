#pragma once
// The game's screens by short class name, for screens that lead to screens of other groups
// without depending on them at build time.

#include <optional>
#include <string>
#include <string_view>

#include "framework/controller_class.h"

namespace Kiln::Controllers::Main {

inline constexpr std::string_view Namespace = "Kiln.Controllers.Main";

// "Kiln.Controllers.Main." + the short name.
std::string QualifiedControllerName(std::string_view shortName);
// The registered controller class of that name; none when the game has no such screen.
std::optional<ControllerClass> FindMainControllerClass(std::string_view shortName);
// The class, or an unregistered one that every load refuses (so the usual failure path runs).
ControllerClass MainControllerClass(std::string_view shortName);
// Whether a live controller of that class is active anywhere in the app.
bool IsControllerActive(std::string_view shortName);

}  // namespace Kiln::Controllers::Main
