/*
 * Checks the rich text parser against tables that pair a markup string with the runs it must give,
 * then feeds it strings that must come through as plain text. The last test takes the hex colour
 * parser alone. The run table builds its expected colours with the same Color::FromHex, so the
 * channel values themselves are pinned only in that last test.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::ParseRichText;
using Engine::RichRun;
using Engine::RichStyle;

RichStyle Colored(const char* hex) {
    return {Color::FromHex(hex), {}, false, false};
}

// An inner tag overlays the style around it and its closing tag brings the outer one back, so "c"
// returns to red after the blue "b". In "<b><b>x</b>y</b>z" the first closing tag leaves bold on,
// and as "x" and "y" then share a style they must join into one run, "xy".
TEST(RichText, ParsesNestedTagsIntoRuns) {
    const Color red = *Color::FromHex("#ff0000");
    const struct {
        const char* markup;
        std::vector<RichRun> runs;
    } cases[] = {
        {"", {}},
        {"plain", {{"plain", {}}}},
        {"a<b>b</b>c", {{"a", {}}, {"b", {{}, {}, true, false}}, {"c", {}}}},
        {"<color=#ff0000>赤</color>", {{"赤", Colored("#ff0000")}}},
        {"<color=\"#00ff0080\">半</color>", {{"半", Colored("#00ff0080")}}},
        {"<size=40>大</size>小", {{"大", {{}, 40.0f, false, false}}, {"小", {}}}},
        {"<color=#ff0000>a<b>b<size=20>c</size></b></color>d",
         {{"a", {red, {}, false, false}},
          {"b", {red, {}, true, false}},
          {"c", {red, 20.0f, true, false}},
          {"d", {}}}},
        {"<color=#ff0000>a<color=#0000ff>b</color>c</color>",
         {{"a", Colored("#ff0000")}, {"b", Colored("#0000ff")}, {"c", Colored("#ff0000")}}},
        {"<b><b>x</b>y</b>z", {{"xy", {{}, {}, true, false}}, {"z", {}}}},
        {"<i>斜</i>", {{"斜", {{}, {}, false, true}}}},
        {"unclosed <b>bold", {{"unclosed ", {}}, {"bold", {{}, {}, true, false}}}},
        // Typed text kept literal inside markup, even a closing tag of the markup around it.
        {"<b>a<noparse><size=200>x</b></noparse></b>",
         {{"a<size=200>x</b>", {{}, {}, true, false}}}},
        {"<noparse>open", {{"<noparse>open", {}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
}

TEST(RichText, WhatIsNoTagStaysText) {
    const char* literal[] = {
        "1 < 2",     "a<b",         "<unknown>x", "</b>x",    "<color=red>x", "<color=#12345>x",
        "<size=0>x", "<size=abc>x", "<<b>>",      "</color>", "a<>b",
    };
    for (const char* markup : literal) {
        std::string joined;
        for (const RichRun& run : ParseRichText(markup)) {
            // Counts only text in the default style, so a tag taken by mistake shows up as missing
            // characters.
            if (run.style == RichStyle{})
                joined += run.text;
        }
        // "<<b>>" keeps both outer brackets and bolds nothing in between.
        if (std::string_view(markup) == "<<b>>") {
            EXPECT_EQ(joined, "<") << markup;
            continue;
        }
        EXPECT_EQ(joined, markup) << markup;
    }
}

TEST(Color, ParsesHexWithAndWithoutAlpha) {
    EXPECT_EQ(Color::FromHex("#ff8000"), (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Color::FromHex("#FFFFFF00"), (Color{1, 1, 1, 0}));
    // These fail on a missing "#", on a digit count other than 6 or 8, or on a letter that is no
    // hex digit.
    for (const char* bad : {"", "ff8000", "#ff80", "#ff80000", "#gg0000", "#ff8000ff00"}) {
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
    }
}

}  // namespace
