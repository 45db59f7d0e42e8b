#pragma once
// Where lines of a text may end, and greedy wrapping into a width. Opportunities come from the
// Unicode line-breaking algorithm (libunibreak) narrowed by the Japanese rules in kinsoku.h;
// with a phrase model, those between phrases come first.

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class PhraseModel;

// Phrase: allowed, and between two phrases (or words); Allow: allowed, but inside a phrase.
enum class LineBreak : unsigned char { Must, Phrase, Allow, None };

// One line of a wrapped text, in code point indices: [begin, end) is drawn (line feeds and
// trailing spaces excluded), [begin, next) is the stretch of the source the line consumed, so
// the lines' [begin, next) joined give the whole text back.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
    float width = 0;  // of [begin, end), trailing spaces not counted
};

// Entry i tells whether a line may end after code point i. Without a phrase model every
// allowed break counts as one between phrases.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text,
                                      const PhraseModel* phrases = nullptr);

// Breaks `text` into lines no wider than `maxWidth`, given each code point's advance. Spaces
// at a line's end hang outside the width. A line ends between phrases; only a phrase longer
// than a line is broken inside, where the Japanese rules allow. A line with no allowed break
// at all is cut where those rules still hold, and as a last resort anywhere; only a single code
// point wider than the box can make a line too wide. An empty text is one empty line.
std::vector<LineSpan> WrapLines(std::u32string_view text, std::span<const float> advances,
                                float maxWidth = std::numeric_limits<float>::infinity(),
                                const PhraseModel* phrases = nullptr);

bool IsLineFeed(char32_t c);

}  // namespace Engine
