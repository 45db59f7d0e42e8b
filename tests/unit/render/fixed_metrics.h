#pragma once
// A font without a font file: every full-width character is as wide as the size, every other
// half as wide, so that expected lines can be written by counting characters.

#include "engine/render/font_metrics.h"

namespace KilnTest {

class FixedMetrics final : public Engine::FontMetrics {
public:
    float Advance(char32_t c, const Engine::TextStyle& style) override {
        const float full = style.bold ? style.size * 1.25f : style.size;
        return c < 0x1100 ? full / 2 : full;
    }
    Engine::LineMetrics Line(const Engine::TextStyle& style) override {
        return {style.size * 0.8f, style.size * 1.25f};
    }
};

}  // namespace KilnTest
