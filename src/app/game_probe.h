#pragma once
// What the script driver looks at in the running game, the way a player would see it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vectors.h"
#include "engine/core/world.h"

namespace Kiln::App::GameProbe {

// The centres, in canvas units, of the visible, interactable buttons whose click is bound to
// `handler`, in hierarchy order.
std::vector<Engine::Vector2> ButtonsBoundTo(Engine::World& world, std::string_view handler);
enum class TextMatch { Whole, Part };
// True when an active label shows exactly this text (markup removed), or with Part, shows it
// somewhere in a text of several lines or words.
bool ShowsText(Engine::World& world, std::string_view text, TextMatch match = TextMatch::Whole);
// The class name (without namespace) of the shell's current page; none before there is one.
std::optional<std::string> CurrentPage(Engine::World& world);
// The class names of the open dialogs, oldest first.
std::vector<std::string> OpenDialogs(Engine::World& world);

}  // namespace Kiln::App::GameProbe
