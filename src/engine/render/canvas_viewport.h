#pragma once
// The portrait canvas (750 x 1334 units) fitted into an output of any size: uniformly scaled to
// the largest size that fits, centred, the rest letterboxed. Canvas units have their origin at
// the bottom left with y up, as rect transforms do; output pixels start top left with y down.

#include "engine/math/vectors.h"
#include "engine/render/geometry.h"

namespace Engine {

class CanvasViewport {
public:
    static constexpr float ReferenceWidth = 750;
    static constexpr float ReferenceHeight = 1334;

    explicit CanvasViewport(SizeI output = {750, 1334});

    SizeI Output() const { return _output; }
    float Scale() const { return _scale; }
    // The canvas's rectangle in output pixels.
    RectF Area() const { return _area; }

    // A rectangle in canvas units (bottom-left origin) as output pixels.
    RectF ToOutput(const RectF& canvasRect) const;
    Vector2 ToOutput(Vector2 canvasPoint) const;
    // An output pixel (a pointer position) in canvas units; outside the canvas in the letterbox.
    Vector2 ToCanvas(Vector2 outputPoint) const;

private:
    SizeI _output;
    float _scale;
    RectF _area;
};

}  // namespace Engine
