// The field's editing model: edits at a caret counted in code points (Japanese text is three
// bytes a character), the limit that cuts what does not fit, and the composition placed at the
// caret until the committed text replaces it.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/ui/text_edit.h"

namespace KilnTest {
namespace {

using Engine::TextEdit;
using Key = Engine::TextEditKey;
using Step = std::variant<const char*, Key>;

// The steps run from a caret at the end of the start text. A limit of 0 means no limit. The last
// field stays true when a case types nothing, even if its start text was cut.
struct EditCase {
    const char* name;
    const char* start;
    size_t limit;
    std::vector<Step> steps;
    const char* text;
    size_t caret;
    bool lastInsertFitted;
};

TEST(TextEditTest, EditsAndMovesAtTheCaretInCodePoints) {
    // Worked through for "typed in the middle up to the limit": "ab" with limit 3 has room for one
    // more. After Home, "xyz" gives only its x, so the text is "xab", the caret stands at 1 and
    // Insert returns false.
    const EditCase cases[] = {
        {"typed at the end", "", 0, {"かん", "じ"}, "かんじ", 3, true},
        {"typed between", "ac", 0, {Key::Left, "b"}, "abc", 2, true},
        {"home then typed", "ンネル", 0, {Key::Home, "チャ"}, "チャンネル", 2, true},
        {"backspace takes a whole character", "あいう", 0, {Key::Backspace}, "あい", 2, true},
        {"backspace before the caret", "あいう", 0, {Key::Left, Key::Backspace}, "あう", 1, true},
        {"backspace at the start does nothing",
         "あい",
         0,
         {Key::Home, Key::Backspace},
         "あい",
         0,
         true},
        {"delete after the caret", "あいう", 0, {Key::Home, Key::Delete}, "いう", 0, true},
        {"delete at the end does nothing", "あい", 0, {Key::Delete}, "あい", 2, true},
        {"left stops at the start", "あ", 0, {Key::Left, Key::Left, Key::Left}, "あ", 0, true},
        {"right stops at the end",
         "あい",
         0,
         {Key::Home, Key::Right, Key::Right, Key::Right},
         "あい",
         2,
         true},
        {"end after home", "あいう", 0, {Key::Home, Key::End}, "あいう", 3, true},
        {"an emoji is one character", "a😀b", 0, {Key::Left, Key::Backspace}, "ab", 1, true},
        {"the limit cuts what is typed", "あいうえお", 7, {"かきく"}, "あいうえおかき", 7, false},
        {"at the limit nothing goes in",
         "あいうえおかき",
         7,
         {Key::Home, "ん"},
         "あいうえおかき",
         0,
         false},
        {"typed in the middle up to the limit", "ab", 3, {Key::Home, "xyz"}, "xab", 1, false},
        {"room again after a backspace",
         "あいうえおかき",
         7,
         {Key::Backspace, "く"},
         "あいうえおかく",
         7,
         true},
        {"a start longer than the limit is cut",
         "あいうえおかきく",
         7,
         {},
         "あいうえおかき",
         7,
         true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEdit edit;
        // The limit has to be in place before the text, because the last case expects SetText to
        // do the cutting: eight characters go in and seven stay.
        edit.SetLimit(c.limit);
        edit.SetText(c.start);
        bool fitted = true;
        for (const Step& step : c.steps) {
            // Each Insert overwrites the flag, so only the outcome of the latest one is compared;
            // keys leave it alone.
            if (const auto* typed = std::get_if<const char*>(&step))
                fitted = edit.Insert(*typed);
            else
                edit.Apply(std::get<Key>(step));
        }
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(edit.Caret(), c.caret);
        EXPECT_EQ(fitted, c.lastInsertFitted);
        // Being at the limit is separate from having been cut: an insert that exactly fills the
        // last place fits, and AtLimit is still true.
        EXPECT_EQ(edit.AtLimit(), c.limit > 0 && edit.Length() == c.limit);
    }
}

TEST(TextEditTest, TheCompositionShowsAtTheCaretUntilTheCommittedTextReplacesIt) {
    // The caret is placed by pressing Left caretFromEnd times. The composition caret counts from
    // the start of the composition, and -1 puts it at the end. The shown caret, begin and end
    // count from the start of the whole shown text.
    struct Case {
        const char* name;
        const char* text;
        size_t caretFromEnd;
        const char* composition;
        int compositionCaret;
        const char* shown;
        size_t shownCaret, begin, end;
        const char* committed;
        const char* after;
        size_t caretAfter;
    };
    // For "in the middle", one Left puts the caret at 1 in "AB". The composition takes places 1 to
    // 2 and the shown caret is 1 + 1 = 2. A composition caret of 9 in a one-character composition
    // is held to 1, which also gives 1 + 1 = 2 after "A".
    const Case cases[] = {
        {"at the end", "ABC", 0, "かんじ", -1, "ABCかんじ", 6, 3, 6, "漢字", "ABC漢字", 5},
        {"in the middle", "AB", 1, "か", -1, "AかB", 2, 1, 2, "化", "A化B", 2},
        {"the input method's caret inside", "", 0, "かんじ", 1, "かんじ", 1, 0, 3, "感じ", "感じ",
         2},
        {"a caret past the composition is its end", "A", 0, "に", 9, "Aに", 2, 1, 2, "二", "A二",
         2},
        {"nothing composed", "AB", 0, "", -1, "AB", 2, 2, 2, "", "AB", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextEdit edit;
        edit.SetText(c.text);
        for (size_t i = 0; i < c.caretFromEnd; ++i)
            edit.Apply(Key::Left);
        const TextEdit::Shown shown = edit.WithComposition(c.composition, c.compositionCaret);
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.caret, c.shownCaret);
        EXPECT_EQ(shown.compositionBegin, c.begin);
        EXPECT_EQ(shown.compositionEnd, c.end);
        EXPECT_EQ(edit.Text(), c.text) << "a composition is not yet text";
        // The insert goes to the caret of the real text, which the composition never moved. An
        // empty commit leaves text and caret as they were.
        edit.Insert(c.committed);
        EXPECT_EQ(edit.Text(), c.after);
        EXPECT_EQ(edit.Caret(), c.caretAfter);
    }
}

}  // namespace
}  // namespace KilnTest
