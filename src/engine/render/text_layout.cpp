#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/line_breaker.h"
#include "engine/render/phrase_model.h"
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

// Keeps count of what can still be shown while the text is read, so that a name of ten million
// characters costs what its box shows. Generous: it may keep a little more, never less.
class ShownPart {
public:
    ShownPart(const TextLayoutOptions& options, float lineHeight)
        : _options(options), _wraps(std::isfinite(options.maxWidth)) {
        Style(lineHeight);
    }

    // The shortest line of the text's styles sets how many lines can fit.
    void Style(float lineHeight) {
        _step = std::min(_step, std::max(lineHeight * _options.lineSpacing, 1.0f));
        if (std::isfinite(_options.clipHeight))
            _maxLines = std::floor(_options.clipHeight / _step) + 1;
    }

    // No more lines can show.
    bool Full() const { return _lines >= _maxLines; }
    // The rest of this line cannot show.
    bool Past() const {
        if (!_wraps)
            return _x >= _options.clipWidth;
        // A wrapped line holds up to its width plus one code point; breaks at words may leave
        // up to half of it empty.
        return _x > 2 * (_maxLines - _lines) * (_options.maxWidth + _widest);
    }

    void Add(char32_t c, float advance) {
        const bool crThenLf = _afterCr && c == U'\n';
        _afterCr = c == U'\r';
        if (IsLineFeed(c)) {
            _x = 0;
            _lines += crThenLf ? 0 : 1;  // CR LF ends one line
            return;
        }
        _x += advance;
        _widest = std::max(_widest, advance);
    }

private:
    const TextLayoutOptions& _options;
    bool _wraps;
    float _step = std::numeric_limits<float>::infinity();
    float _maxLines = std::numeric_limits<float>::infinity();
    float _lines = 0;
    float _x = 0;
    float _widest = 0;
    bool _afterCr = false;
};

}  // namespace

TextBlock LayoutText(std::span<const RichRun> runs, const TextStyle& base,
                     const TextLayoutOptions& options, FontMetrics& font) {
    TextBlock block;
    std::u32string text;
    std::vector<uint16_t> styleOf;
    std::vector<float> advances;
    ShownPart shown(options, font.Line(base).height);
    for (const RichRun& run : runs) {
        const uint16_t style = StyleIndex(block.styles, Resolve(base, run.style));
        shown.Style(font.Line(block.styles[style]).height);
        for (size_t at = 0; at < run.text.size() && !shown.Full();) {
            const char32_t c = Utf8::DecodeNext(run.text, at);
            if (!IsLineFeed(c) && shown.Past())
                continue;
            const float advance = IsLineFeed(c) ? 0 : font.Advance(c, block.styles[style]);
            shown.Add(c, advance);
            text.push_back(c);
            styleOf.push_back(style);
            advances.push_back(advance);
        }
    }
    const uint16_t baseStyle = StyleIndex(block.styles, base);

    float y = 0;
    for (const LineSpan& span :
         WrapLines(text, advances, options.maxWidth, PhraseModel::Shipped())) {
        if (y >= options.clipHeight && !block.lines.empty())
            break;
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
