#pragma once
// The one label-fit rule of the game's checks and tests: every visible label's text, laid out as
// it is drawn (wrapped at its box's width when it wraps), lies inside its box.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/vectors.h"
#include "engine/render/canvas_viewport.h"

namespace Engine {

class Text;

// The size of the label's text laid out as drawn in a box of `boxWidth` (wrapped at it when the
// label wraps), in the label's own units; none without its font.
std::optional<Vector2> LaidOutSize(const Text& label, float boxWidth);

// "<node path>: <text> (needs W x H, has W x H)" for each label that does not fit.
std::vector<std::string> LabelsThatDoNotFit(World& world, const CanvasViewport& viewport);

}  // namespace Engine
