/*
 * Derives one scale and one centred rectangle from the output size and maps points and rectangles
 * with them; ToCanvas undoes the point form of ToOutput.
 */
#include "engine/render/canvas_viewport.h"

#include <algorithm>

namespace Engine {

CanvasViewport::CanvasViewport(SizeI output) : _output(output) {
    // At least 1, so the scale stays above zero and ToCanvas can divide by it.
    const float w = static_cast<float>(std::max(output.w, 1));
    const float h = static_cast<float>(std::max(output.h, 1));
    // An output of 1500 x 1334 gives ratios 2 and 1, so the scale is 1 and the area starts at x =
    // 375.
    _scale = std::min(w / ReferenceWidth, h / ReferenceHeight);
    const float areaW = ReferenceWidth * _scale;
    const float areaH = ReferenceHeight * _scale;
    _area = {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
}

RectF CanvasViewport::ToOutput(const RectF& r) const {
    // With y flipped, the output's top edge comes from the canvas rectangle's upper edge, r.y +
    // r.h.
    return {_area.x + r.x * _scale, _area.y + (ReferenceHeight - r.y - r.h) * _scale, r.w * _scale,
            r.h * _scale};
}

Vector2 CanvasViewport::ToOutput(Vector2 p) const {
    return {_area.x + p.x * _scale, _area.y + (ReferenceHeight - p.y) * _scale};
}

Vector2 CanvasViewport::ToCanvas(Vector2 p) const {
    return {(p.x - _area.x) / _scale, ReferenceHeight - (p.y - _area.y) / _scale};
}

}  // namespace Engine
