#pragma once
// Which pager the mouse wheel and the paging keys turn: the one under the pointer, or else the
// topmost one a finger could reach (the current page's, or an open dialog's). A frozen page or
// one under a dialog is out of reach.

#include "engine/core/world.h"
#include "engine/input/input_state.h"

namespace Kiln::Utility::UI {

class ScrollPage;

namespace PagerInput {

// The pager whose view the point lies in, if a finger there would reach it.
ScrollPage* Under(Engine::World& world, Engine::Vector2 point);
// The reachable pager drawn last; none when no pager can be reached.
ScrollPage* Topmost(Engine::World& world);
// What this frame's wheel and keys ask: pages forward (positive) or back (negative).
int Steps(const Engine::InputState& input, bool horizontal);

}  // namespace PagerInput

}  // namespace Kiln::Utility::UI
