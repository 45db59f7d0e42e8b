#pragma once
// What a player would find wrong on the frame shown: a label whose text does not fit its box, a
// picture that failed to load, a button partly off the canvas, overlapping another or whose
// centre another button would take, a figure set in another font than the figures font, a picture
// drawn over a label's text, a dialog showing around the one opened over it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace Kiln::App::ScreenCheck {

// How far (canvas units) a button may reach past the canvas's edge: rounded corners and drop
// shadows drawn into a button's rect are not a place a finger misses.
inline constexpr float CanvasTolerance = 2;
// How far (canvas units, in both directions) two buttons may overlap: their rounded corners meet
// there, and a finger aiming at either lands well inside it.
inline constexpr float OverlapTolerance = 6;
// A picture at least this opaque drawn over more than this share of a label's glyphs hides them.
inline constexpr float CoverAlpha = 0.5f;
inline constexpr float CoveredGlyphShare = 0.05f;
// The font every figure is set in: the main font with proportional figures.
inline constexpr std::string_view FiguresFont = "Fonts/figures";

// Each finding as "<node path>: <what>". `loggedErrors` are the error lines logged since the
// last check: a picture that failed to load logs one naming its path, and the image that asked
// for it is left empty, so the line is all that tells of it.
std::vector<std::string> Findings(Engine::World& world,
                                  const std::vector<std::string>& loggedErrors);

}  // namespace Kiln::App::ScreenCheck
