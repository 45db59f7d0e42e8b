/*
 * Keeps a line of text as code points with a caret index, so a caret step or an erase covers one
 * code point however many UTF-8 bytes it takes. Text is decoded on the way in and encoded on the
 * way out. Each edit leaves the caret between 0 and the text's length, which Insert and
 * WithComposition rely on when they insert there.
 */
#include "engine/ui/text_edit.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace Engine {

void TextEdit::SetLimit(size_t limit) {
    _limit = limit;
    if (_limit > 0 && _text.size() > _limit)
        _text.resize(_limit);
    // A shorter text could leave the caret past its end, where the next insert would throw.
    _caret = std::min(_caret, _text.size());
}

void TextEdit::SetText(std::string_view utf8) {
    _text = Utf8::Decode(utf8);
    if (_limit > 0 && _text.size() > _limit)
        _text.resize(_limit);
    _caret = _text.size();
}

std::string TextEdit::Text() const {
    return Utf8::Encode(_text);
}

bool TextEdit::Insert(std::string_view utf8) {
    std::u32string added = Utf8::Decode(utf8);
    // The inner min keeps the unsigned subtraction from wrapping. A limit of 10 with 8 code points
    // leaves room for 2.
    const size_t room = _limit > 0 ? _limit - std::min(_limit, _text.size()) : added.size();
    const bool fits = added.size() <= room;
    if (!fits)
        added.resize(room);
    _text.insert(_caret, added);
    _caret += added.size();
    return fits;
}

bool TextEdit::Apply(TextEditKey key) {
    const size_t before = _caret;
    switch (key) {
        case TextEditKey::Backspace:
            if (_caret == 0)
                return false;
            // Steps back first: a caret at 3 erases index 2 and stays at 2.
            _text.erase(--_caret, 1);
            return true;
        case TextEditKey::Delete:
            if (_caret == _text.size())
                return false;
            _text.erase(_caret, 1);
            return true;
        case TextEditKey::Left:
            _caret = _caret > 0 ? _caret - 1 : 0;
            break;
        case TextEditKey::Right:
            _caret = std::min(_caret + 1, _text.size());
            break;
        case TextEditKey::Home:
            _caret = 0;
            break;
        case TextEditKey::End:
            _caret = _text.size();
            break;
    }
    return _caret != before;
}

TextEdit::Shown TextEdit::WithComposition(std::string_view composition,
                                          int compositionCaret) const {
    const std::u32string composed = Utf8::Decode(composition);
    std::u32string shown = _text;
    shown.insert(_caret, composed);
    // With the caret at 4 and 3 code points composed, a composition caret of 1 gives 5, while -1
    // or 9 gives the end, 7.
    const bool inside =
        compositionCaret >= 0 && static_cast<size_t>(compositionCaret) <= composed.size();
    Shown result;
    result.text = Utf8::Encode(shown);
    result.compositionBegin = _caret;
    result.compositionEnd = _caret + composed.size();
    result.caret = _caret + (inside ? static_cast<size_t>(compositionCaret) : composed.size());
    return result;
}

}  // namespace Engine
