#pragma once
// Where a renderer puts a draw: edges on whole output pixels, sources and colours as it rounds
// them. The software renderer (headless runs, screenshots) cuts positions to whole pixels while
// opengl (the window) blends between them; putting both on whole pixels keeps every edge where
// the other has it. Two draws that agree here give the same pixels.

#include <cstdint>
#include <optional>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace Engine {

// `source`: the picture's rounded source rectangle, none for a fill. A picture drawn within a
// hundredth of a pixel of its own size keeps that size (text is made at the output's pixel
// size).
RectF OnWholePixels(const RectF& dest, const std::optional<RectF>& source);
// Whole texture pixels, at least one each way.
RectF RoundedSource(const RectF& source);
// A channel of a colour or tint as sent to the renderer.
uint8_t ColourByte(float value);
// The colour whose channels are those bytes.
Color AsSent(Color color);

}  // namespace Engine
