#pragma once
// What text layout needs to know of a font: advances and line heights, in pixels.

#include "engine/render/color.h"

namespace Engine {

// The look of one stretch of text. Sizes are in pixels at the scale the text is drawn.
struct TextStyle {
    float size = 32;
    bool bold = false;
    bool italic = false;
    Color color;
    bool operator==(const TextStyle&) const = default;
};

struct LineMetrics {
    float ascent = 0;  // from the top of the line to the baseline
    float height = 0;  // from one baseline to the next
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t c, const TextStyle& style) = 0;
    virtual LineMetrics Line(const TextStyle& style) = 0;
};

}  // namespace Engine
