#include "engine/render/line_breaker.h"

#include <linebreak.h>

#include <cassert>
#include <mutex>

#include "engine/render/kinsoku.h"
#include "engine/render/phrase_model.h"

namespace Engine {

namespace {

// The Unicode rules never break before an ellipsis; Japanese text may start a line with one
// ("……はい"), as long as the pair itself stays whole.
bool IsLeaderAfterJapanese(std::u32string_view text, size_t i) {
    const char32_t next = text[i + 1];
    return (next == U'\u2026' || next == U'\u2025') && text[i] >= U'\u3000' && text[i] != next;
}

bool IsHangingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

float Width(std::span<const float> advances, size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += advances[i];
    return width;
}

// A finished line from [begin, next): line feeds and trailing spaces are not drawn.
LineSpan MakeLine(std::u32string_view text, std::span<const float> advances, size_t begin,
                  size_t next) {
    size_t end = next;
    while (end > begin && IsLineFeed(text[end - 1]))
        --end;
    while (end > begin && IsHangingSpace(text[end - 1]))
        --end;
    return {begin, end, next, Width(advances, begin, end)};
}

// Where to cut a line that overflows at `overflow` when no allowed break lies in it: the last
// place the Japanese rules accept, else just before the overflowing code point.
size_t ForcedCut(std::u32string_view text, size_t begin, size_t overflow) {
    for (size_t cut = overflow; cut > begin + 1; --cut) {
        if (Kinsoku::AllowsBreakBetween(text[cut - 1], text[cut]))
            return cut;
    }
    return overflow > begin ? overflow : begin + 1;
}

// The end of the last break of `kind` in the line [begin, overflow), or 0 when it has none.
size_t LastBreak(const std::vector<LineBreak>& breaks, size_t begin, size_t overflow,
                 LineBreak kind) {
    for (size_t j = overflow; j > begin; --j) {
        if (breaks[j - 1] == kind)
            return j;
    }
    return 0;
}

}  // namespace

bool IsLineFeed(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, const PhraseModel* phrases) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    std::vector<LineBreak> breaks(text.size(), LineBreak::None);
    if (text.empty())
        return breaks;
    std::vector<char> raw(text.size());
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "ja",
                         raw.data());
    const std::vector<bool> phraseStarts =
        phrases ? phrases->PhraseStarts(text) : std::vector<bool>(text.size(), true);
    for (size_t i = 0; i < text.size(); ++i) {
        if (raw[i] == LINEBREAK_MUSTBREAK) {
            breaks[i] = LineBreak::Must;
        } else if (i + 1 < text.size() &&
                   (raw[i] == LINEBREAK_ALLOWBREAK || IsLeaderAfterJapanese(text, i)) &&
                   Kinsoku::AllowsBreakBetween(text[i], text[i + 1])) {
            // The model reads words of Latin text as one phrase: a space still parts them.
            const bool betweenPhrases = phraseStarts[i + 1] || IsHangingSpace(text[i]);
            breaks[i] = betweenPhrases ? LineBreak::Phrase : LineBreak::Allow;
        }
    }
    // The end of the text is no line feed unless a line feed stands there.
    if (!IsLineFeed(text.back()))
        breaks.back() = LineBreak::None;
    return breaks;
}

std::vector<LineSpan> WrapLines(std::u32string_view text, std::span<const float> advances,
                                float maxWidth, const PhraseModel* phrases) {
    assert(advances.size() == text.size());
    const std::vector<LineBreak> breaks = FindLineBreaks(text, phrases);
    std::vector<LineSpan> lines;
    size_t begin = 0;
    float width = 0;
    float spaces = 0;  // spaces since the last visible character: they count once text follows
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHangingSpace(text[i])) {
            spaces += advances[i];
        } else if (!IsLineFeed(text[i])) {
            width += spaces + advances[i];
            spaces = 0;
            while (width > maxWidth && i > begin) {
                size_t cut = LastBreak(breaks, begin, i, LineBreak::Phrase);
                if (cut == 0)
                    cut = LastBreak(breaks, begin, i, LineBreak::Allow);
                if (cut == 0)
                    cut = ForcedCut(text, begin, i);
                lines.push_back(MakeLine(text, advances, begin, cut));
                begin = cut;
                width = Width(advances, begin, i + 1);
            }
        }
        if (breaks[i] == LineBreak::Must) {
            lines.push_back(MakeLine(text, advances, begin, i + 1));
            begin = i + 1;
            width = 0;
            spaces = 0;
        }
    }
    // The text after the last line feed (possibly nothing) is the last line.
    lines.push_back(MakeLine(text, advances, begin, text.size()));
    return lines;
}

}  // namespace Engine
