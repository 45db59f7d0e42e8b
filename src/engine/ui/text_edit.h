#pragma once
// The editing model of a one-line field: the text as code points with a caret among them, edits
// at the caret, a length limit, and the input method's composition shown at the caret until it
// is committed. No drawing and no window: the field and its tests drive it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

enum class TextEditKey { Backspace, Delete, Left, Right, Home, End };

class TextEdit {
public:
    // The composition placed in the text, in code points of `text`.
    struct Shown {
        std::string text;
        size_t caret = 0;
        size_t compositionBegin = 0;
        size_t compositionEnd = 0;
    };

    // In code points; 0: no limit.
    void SetLimit(size_t limit);
    // Cut to the limit; the caret goes to the end.
    void SetText(std::string_view utf8);
    std::string Text() const;
    size_t Caret() const { return _caret; }
    size_t Length() const { return _text.size(); }
    bool AtLimit() const { return _limit > 0 && _text.size() >= _limit; }

    // Inserts at the caret as much as the limit leaves room for, the caret after it; false when
    // some of it did not fit.
    bool Insert(std::string_view utf8);
    // True when the text or the caret changed.
    bool Apply(TextEditKey key);
    // `compositionCaret` counts code points into the composition; outside it: at its end.
    Shown WithComposition(std::string_view composition, int compositionCaret) const;

private:
    std::u32string _text;
    size_t _caret = 0;
    size_t _limit = 0;
};

}  // namespace Engine
