#pragma once
// Lays out plain or rich text into lines: Japanese line breaking, measured widths, alignment of
// each line within the widest one. Everything is in pixels; the result is what gets drawn.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/render/font_metrics.h"
#include "engine/render/rich_text.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextLayoutOptions {
    float maxWidth = std::numeric_limits<float>::infinity();  // infinity: no wrapping
    float lineSpacing = 1;                                    // factor on each line's height
    HorizontalAlign align = HorizontalAlign::Left;
    // What can be shown: a code point that would start past clipWidth on its line, or a line
    // that would start below clipHeight, is neither measured nor laid out.
    float clipWidth = std::numeric_limits<float>::infinity();
    float clipHeight = std::numeric_limits<float>::infinity();
};

// A stretch of one style within one line, drawn at x from the block's left edge.
struct TextSegment {
    std::u32string text;
    uint16_t style = 0;
    float x = 0;
    float width = 0;
};

struct TextLine {
    float x = 0;  // left edge after alignment
    float y = 0;  // top
    float width = 0;
    float ascent = 0;
    float height = 0;
    std::vector<TextSegment> segments;
};

struct TextBlock {
    std::vector<TextStyle> styles;
    std::vector<TextLine> lines;
    float width = 0;  // of the widest line
    float height = 0;
};

// `runs` as parsed from rich text (plain text is one run); their styles override `base`.
TextBlock LayoutText(std::span<const RichRun> runs, const TextStyle& base,
                     const TextLayoutOptions& options, FontMetrics& font);

}  // namespace Engine
