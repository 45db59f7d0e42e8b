#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/utf8.h"
#include "fixed_metrics.h"

namespace {

using Engine::HorizontalAlign;
using Engine::LayoutText;
using Engine::ParseRichText;
using Engine::TextBlock;
using Engine::TextStyle;

TextStyle Size(float size) {
    TextStyle style;
    style.size = size;
    return style;
}

// The lines are 80 and 40 wide, which leaves 40 over on the second: none of it goes before the
// text for Left, half (20) for Center and all 40 for Right. The widest line stays at 0 under all
// three.
TEST(TextLayout, AlignsEachLineWithinTheWidestOne) {
    KilnTest::FixedMetrics font;
    const auto runs = ParseRichText("ああああ\nいい");
    const struct {
        HorizontalAlign align;
        float secondLineX;
    } cases[] = {
        {HorizontalAlign::Left, 0}, {HorizontalAlign::Center, 20}, {HorizontalAlign::Right, 40}};
    for (const auto& c : cases) {
        const TextBlock block = LayoutText(runs, Size(20), {.align = c.align}, font);
        ASSERT_EQ(block.lines.size(), 2u);
        EXPECT_FLOAT_EQ(block.width, 80);
        EXPECT_FLOAT_EQ(block.lines[0].x, 0);
        EXPECT_FLOAT_EQ(block.lines[1].x, c.secondLineX);
        EXPECT_FLOAT_EQ(block.lines[1].y, 25);
        EXPECT_FLOAT_EQ(block.height, 50);
    }
}

// Segment starts add up the widths before them: 20, then 20 + 40 = 60, and the line ends at 80.
// The size 40 glyph alone sets the first line to 40 x 1.25 = 50 high, so the second starts at 50
// and falls back to 25 high.
TEST(TextLayout, StylesSplitSegmentsAndTheTallestSizeSetsTheLine) {
    KilnTest::FixedMetrics font;
    const auto runs = ParseRichText("あ<size=40>い</size><color=#ff0000>う</color>\nえ");
    const TextBlock block = LayoutText(runs, Size(20), {}, font);
    ASSERT_EQ(block.lines.size(), 2u);
    const auto& first = block.lines[0];
    ASSERT_EQ(first.segments.size(), 3u);
    EXPECT_FLOAT_EQ(first.segments[1].x, 20);
    EXPECT_FLOAT_EQ(first.segments[2].x, 60);
    EXPECT_FLOAT_EQ(first.width, 80);
    EXPECT_FLOAT_EQ(first.height, 50);
    EXPECT_FLOAT_EQ(first.ascent, 32);
    // A segment holds an index into the block's styles, not a style of its own.
    EXPECT_EQ(block.styles[first.segments[2].style].color, *Engine::Color::FromHex("#ff0000"));
    EXPECT_FLOAT_EQ(block.lines[1].y, 50);
    EXPECT_FLOAT_EQ(block.lines[1].height, 25);
}

TEST(TextLayout, WrapsBoldTextByItsOwnWidths) {
    KilnTest::FixedMetrics font;
    // Bold glyphs are 25 wide here: four fit in 100, five do not.
    const TextBlock block =
        LayoutText(ParseRichText("<b>あいうえお</b>"), Size(20), {.maxWidth = 100}, font);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(Engine::Utf8::Encode(block.lines[0].segments[0].text), "あいうえ");
    EXPECT_LE(block.lines[0].width, 100);
}

}  // namespace

namespace {
// Counts what was measured: the cost of shaping.
class CountingMetrics final : public Engine::FontMetrics {
public:
    // Only glyph advances are counted; line metrics pass through uncounted.
    float Advance(char32_t c, const TextStyle& style) override {
        ++measured;
        return fixed.Advance(c, style);
    }
    Engine::LineMetrics Line(const TextStyle& style) override { return fixed.Line(style); }
    size_t measured = 0;

private:
    KilnTest::FixedMetrics fixed;
};

std::string Repeat(std::string_view piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
}  // namespace

// A channel name of a million characters in a 200 x 60 box at size 20 (lines 25 high): only
// what the box shows is measured and laid out, whatever the wrapping and the line feeds.
TEST(TextLayout, OnlyWhatTheBoxShowsIsMeasured) {
    // Without maxWidth nothing wraps, so the first case stays one line however long it is. The
    // others need 60 / 25 = 2.4 lines to fill the box, and the line cut by its lower edge is kept,
    // which makes 3.
    const struct {
        const char* name;
        std::string text;
        Engine::TextLayoutOptions options;
        size_t lines;
    } cases[] = {
        {"one line", Repeat("名", 1'000'000), {.clipWidth = 200, .clipHeight = 60}, 1},
        {"wrapped",
         Repeat("名", 1'000'000),
         {.maxWidth = 200, .clipWidth = 200, .clipHeight = 60},
         3},
        {"line feeds", Repeat("名\n", 1'000'000), {.clipWidth = 200, .clipHeight = 60}, 3},
        {"words",
         Repeat("ab ", 1'000'000),
         {.maxWidth = 200, .clipWidth = 200, .clipHeight = 60},
         3},
    };
    for (const auto& c : cases) {
        CountingMetrics font;
        const Engine::RichRun run{c.text, {}};
        const TextBlock block = LayoutText({&run, 1}, Size(20), c.options, font);
        // Ten glyphs of 20 fill a line of 200, so three lines need about 30 measurements; 200
        // leaves room for looking ahead but none for a walk through the whole text.
        EXPECT_LE(font.measured, 200u) << c.name;
        EXPECT_EQ(block.lines.size(), c.lines) << c.name;
        // The box width plus one glyph of 20, as a glyph may reach over the right edge.
        EXPECT_LE(block.width, 220) << c.name;
        // An empty block would pass the two upper limits above.
        EXPECT_FALSE(block.lines.front().segments.empty()) << c.name;
    }
    // Smaller lines of a rich run fit more of them into the box: 60 / (5 x 1.25) gives 10.
    {
        CountingMetrics font;
        Engine::RichRun small{Repeat("a\n", 1000), {}};
        // The run's own size must count here: with the base size of 20 the same box would hold
        // only 3 lines.
        small.style.size = 5;
        const TextBlock block =
            LayoutText({&small, 1}, Size(20), {.clipWidth = 200, .clipHeight = 60}, font);
        EXPECT_EQ(block.lines.size(), 10u);
    }
    // What fits is laid out whole, as before.
    CountingMetrics font;
    // The text fills the box exactly, 2 x 20 = 40 wide and 2 x 25 = 50 high, so this guards the
    // limit against dropping a line or glyph that just fits.
    const Engine::RichRun run{"ああ\nいい", {}};
    const TextBlock block =
        LayoutText({&run, 1}, Size(20), {.clipWidth = 40, .clipHeight = 50}, font);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_FLOAT_EQ(block.width, 40);
}
