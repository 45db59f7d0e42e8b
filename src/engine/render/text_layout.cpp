#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/line_breaker.h"
#include "engine/render/utf8.h"

namespace Engine {

namespace {

TextStyle Resolve(const TextStyle& base, const RichStyle& rich) {
    TextStyle style = base;
    if (rich.color)
        style.color = rich.color->WithAlpha(rich.color->a * base.color.a);
    if (rich.size)
        style.size = *rich.size;
    style.bold = base.bold || rich.bold;
    style.italic = base.italic || rich.italic;
    return style;
}

uint16_t StyleIndex(std::vector<TextStyle>& styles, const TextStyle& style) {
    const auto found = std::find(styles.begin(), styles.end(), style);
    if (found != styles.end())
        return static_cast<uint16_t>(found - styles.begin());
    styles.push_back(style);
    return static_cast<uint16_t>(styles.size() - 1);
}

float AlignFactor(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center:
            return 0.5f;
        case HorizontalAlign::Right:
            return 1.0f;
        case HorizontalAlign::Left:
            break;
    }
    return 0.0f;
}

}  // namespace

TextBlock LayoutText(std::span<const RichRun> runs, const TextStyle& base,
                     const TextLayoutOptions& options, FontMetrics& font) {
    TextBlock block;
    std::u32string text;
    std::vector<uint16_t> styleOf;
    for (const RichRun& run : runs) {
        const uint16_t style = StyleIndex(block.styles, Resolve(base, run.style));
        const std::u32string decoded = Utf8::Decode(run.text);
        text += decoded;
        styleOf.insert(styleOf.end(), decoded.size(), style);
    }
    const uint16_t baseStyle = StyleIndex(block.styles, base);

    std::vector<float> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        advances[i] = IsLineFeed(text[i]) ? 0 : font.Advance(text[i], block.styles[styleOf[i]]);
    }

    float y = 0;
    for (const LineSpan& span : WrapLines(text, advances, options.maxWidth)) {
        TextLine line;
        line.y = y;
        line.width = span.width;
        // An empty line keeps the height of the style it is in (or the base style).
        const uint16_t emptyStyle = span.begin < styleOf.size() ? styleOf[span.begin] : baseStyle;
        LineMetrics tallest = font.Line(block.styles[emptyStyle]);
        float x = 0;
        for (size_t i = span.begin; i < span.end; ++i) {
            if (line.segments.empty() || line.segments.back().style != styleOf[i]) {
                line.segments.push_back({{}, styleOf[i], x, 0});
                const LineMetrics metrics = font.Line(block.styles[styleOf[i]]);
                tallest.ascent = std::max(tallest.ascent, metrics.ascent);
                tallest.height = std::max(tallest.height, metrics.height);
            }
            line.segments.back().text.push_back(text[i]);
            line.segments.back().width += advances[i];
            x += advances[i];
        }
        line.ascent = tallest.ascent;
        line.height = tallest.height;
        y += tallest.height * options.lineSpacing;
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
    }
    // The last line ends at its own height, not at the next line's spacing.
    if (!block.lines.empty())
        block.height = block.lines.back().y + block.lines.back().height;
    const float factor = AlignFactor(options.align);
    for (TextLine& line : block.lines)
        line.x = (block.width - line.width) * factor;
    return block;
}

}  // namespace Engine
