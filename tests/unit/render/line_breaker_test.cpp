/*
 * Checks how WrapLines divides text, using made-up character widths so that expected lines can be
 * counted by hand, and how UTF-8 is decoded and encoded. Text is decoded first because spans and
 * advances are indexed by character, not by byte. One test compares the visible lines with a table
 * of cases; the next runs a longer passage through many widths and checks only what must hold at
 * each of them.
 */
#include "engine/render/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/kinsoku.h"
#include "engine/render/utf8.h"

namespace {

using Engine::LineSpan;
using Engine::Utf8::Decode;
using Engine::Utf8::Encode;

// Full-width characters advance 2, the rest 1, so widths can be counted by eye.
std::vector<float> Advances(const std::u32string& text) {
    // Must stay the same length as the text, one entry per character, because WrapLines reads both
    // by the same index.
    std::vector<float> advances;
    for (char32_t c : text)
        advances.push_back(c < 0x1100 ? 1.0f : 2.0f);
    return advances;
}

std::vector<std::string> Wrap(const std::string& utf8, float width) {
    const std::u32string text = Decode(utf8);
    std::vector<std::string> lines;
    for (const LineSpan& line : Engine::WrapLines(text, Advances(text), width)) {
        // Cuts at end, not next, so the result is what a reader sees: the line feed or the hanging
        // space that closes a line is left out.
        lines.push_back(
            Encode(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

struct WrapCase {
    const char* what;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

// Five kana fill a width of 10. In "あいうえお。かきく" the full stop would then start the second line, so
// the break moves back one character and お goes down with it. The second line, "お。かきく", again
// takes exactly 10. For "hello world" at 7 the break falls at the space, which belongs to neither
// visible line. When no allowed break exists, as in "abcdefghi」" at 9, the cut still keeps 」 off
// the start of a line; a row of ー at 10 leaves no such place and is cut after five.
TEST(LineBreaker, JapaneseRules) {
    const WrapCase cases[] = {
        {"fits", "あいうえお", 10, {"あいうえお"}},
        {"any kana boundary breaks", "あいうえおかきくけこ", 10, {"あいうえお", "かきくけこ"}},
        {"full stop never starts a line", "あいうえお。かきく", 10, {"あいうえ", "お。かきく"}},
        {"comma never starts a line", "あいうえお、かきく", 10, {"あいうえ", "お、かきく"}},
        {"closing bracket never starts a line",
         "「あいうえ」かきく",
         10,
         {"「あいう", "え」かきく"}},
        {"closing punctuation run moves with its word",
         "あいうえ！？かき",
         10,
         {"あいう", "え！？かき"}},
        {"small kana never start a line", "あいうえおっと", 10, {"あいうえ", "おっと"}},
        {"small katakana never start a line", "アイウエオャユ", 10, {"アイウエ", "オャユ"}},
        {"prolonged sound mark never starts a line",
         "ラーメンラーメン",
         10,
         {"ラーメン", "ラーメン"}},
        {"iteration mark never starts a line", "あいうえ人々です", 10, {"あいうえ", "人々です"}},
        {"middle dot never starts a line", "あいうえお・かき", 10, {"あいうえ", "お・かき"}},
        {"opening bracket never ends a line", "あいうえ「かき」", 10, {"あいうえ", "「かき」"}},
        {"opening double bracket never ends a line", "あいう『えお』", 8, {"あいう", "『えお』"}},
        {"ellipsis pair stays whole", "あいうえ……かき", 10, {"あいうえ", "……かき"}},
        {"two-dot leader pair stays whole", "あいうえ‥‥かき", 10, {"あいうえ", "‥‥かき"}},
        {"explicit line feed kept", "あい\nうえ", 20, {"あい", "うえ"}},
        {"blank line kept", "あい\n\nうえ", 20, {"あい", "", "うえ"}},
        {"carriage return and line feed are one break", "あい\r\nうえ", 20, {"あい", "うえ"}},
        {"trailing line feed gives an empty last line", "あい\n", 20, {"あい", ""}},
        {"empty text is one empty line", "", 20, {""}},
        {"latin breaks at spaces, the space hangs", "hello world", 7, {"hello", "world"}},
        {"spaces inside a line take room", "ab cd ef gh", 7, {"ab cd", "ef gh"}},
        {"mixed scripts", "今日はKilnで配信", 10, {"今日はKiln", "で配信"}},
        {"no allowed break: cut where the rules hold", "abcdefghi」", 9, {"abcdefgh", "i」"}},
        {"nothing allowed at all: cut at the box", "ーーーーーーー", 10, {"ーーーーー", "ーー"}},
        {"a word longer than the box is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreaker, LinesGiveTheTextBackAndNeverExceedTheBox) {
    const std::string text =
        "「ここで配信、させてもらえますか？」ヌエキャストの少女はそう言って、"
        "ぺこりと頭を下げた。……雨は、まだやまない。\n次の日、事務所には新しい機材が届いた！";
    const std::u32string decoded = Decode(text);
    const std::vector<float> advances = Advances(decoded);
    for (float width = 6; width <= 60; width += 1) {
        const auto lines = Engine::WrapLines(decoded, advances, width);
        std::u32string joined;
        for (size_t k = 0; k < lines.size(); ++k) {
            // Using next here keeps the line feed in the joined text, so a lost or doubled
            // character shows up as a difference from the original.
            joined += decoded.substr(lines[k].begin, lines[k].next - lines[k].begin);
            EXPECT_LE(lines[k].width, width) << "line " << k << " at width " << width;
            // The character before the line tells why it starts there. After a line feed the text
            // demanded the break, so only breaks chosen by the wrapper are held to the rules.
            if (k > 0 && !Engine::IsLineFeed(decoded[lines[k].begin - 1])) {
                EXPECT_TRUE(Engine::Kinsoku::AllowsBreakBetween(decoded[lines[k].begin - 1],
                                                                decoded[lines[k].begin]))
                    << "line " << k << " at width " << width;
            }
        }
        EXPECT_EQ(joined, decoded) << "at width " << width;
    }
}

// Each byte of a broken sequence becomes its own mark: a kana cut after two bytes gives two, and
// an encoded surrogate of three bytes gives three. Whole sequences give one character, up to the
// four-byte emoji.
TEST(Utf8, BrokenBytesBecomeReplacementMarks) {
    const struct {
        std::string bytes;
        std::u32string decoded;
    } cases[] = {
        {"a\xE3\x81\x82z", U"aあz"},
        {"\xE3\x81", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.decoded) << c.bytes;
    // The way back, with one character each of one, three and four bytes.
    EXPECT_EQ(Encode(U"aあ\U0001F600"), "a\xE3\x81\x82\xF0\x9F\x98\x80");
}

}  // namespace
