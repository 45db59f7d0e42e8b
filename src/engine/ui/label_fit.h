#pragma once
// The one label-fit rule of the game's checks and tests: every visible label's text, laid out as
// it is drawn (wrapped at its box's width when it wraps), lies inside its box.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"

namespace Engine {

// "<node path>: <text> (needs W x H, has W x H)" for each label that does not fit.
std::vector<std::string> LabelsThatDoNotFit(World& world, const CanvasViewport& viewport);

}  // namespace Engine
