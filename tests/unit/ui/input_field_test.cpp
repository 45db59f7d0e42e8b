// The text field as the window feeds it: edits in the order they came, the composition shown in
// place and underlined until it is committed, Return ending the edit, and a caret that blinks
// with two frames a second while nothing else happens.

#include <vector>

#include "engine/core/headless_runner.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "ui_fixture.h"

namespace KilnTest {
namespace {

using Key = Engine::TextEditKey;

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The window's text state is shared by the whole process, so it is cleared here and again
        // in TearDown(). Otherwise text left by one test would reach the next one's field.
        Engine::TextInput::Current() = {};
        Engine::SceneObject& root = MakeCanvas("Root");
        Engine::SceneObject& box = Box(root, "Field", 100, 100, 400, 90);
        Engine::SceneObject& label = Box(box, "Text", 0, 0, 400, 90);
        field = &box.AddComponent<Engine::InputField>();
        field->textComponent = &label.AddComponent<Engine::Text>();
        field->caret = &Box(label, "Caret", 0, 0, 3, 40);
        field->compositionUnderline = &Box(label, "Composition", 0, 0, 0, 3);
        // Counts characters, not bytes: seven Japanese characters fit although they take 21 bytes
        // in UTF-8.
        field->characterLimit = 7;
        field->onValueChanged.AddListener([this] { ++changes; });
        field->onSubmit.AddListener([this] { ++submits; });
        Frame();
    }
    void TearDown() override {
        Engine::TextInput::Current() = {};
        UiFixture::TearDown();
    }
    static Engine::TextInputState& window() { return Engine::TextInput::Current(); }
    std::string Shown() const { return field->textComponent.Get()->text.Get(); }
    bool Underlined() const { return field->compositionUnderline.Get()->ActiveSelf(); }

    Engine::InputField* field = nullptr;
    int changes = 0;
    int submits = 0;
};

TEST_F(InputFieldTest, TakesTheWindowsTextAndKeysInTheOrderTheyCame) {
    window().Type("あい");
    EXPECT_EQ(field->GetText(), "") << "an unfocused field takes nothing";
    field->ActivateInputField();
    EXPECT_TRUE(window().wanted);
    window().Type("あい");
    window().Press(Key::Left);
    window().Type("X");
    window().Press(Key::End);
    // The caret stands after "あXい" by now, three characters. Of these six only four still fit, so
    // "きく" is cut off.
    window().Type("うえおかきく");
    Frame();
    EXPECT_EQ(field->GetText(), "あXいうえおか") << "cut at seven characters";
    EXPECT_EQ(field->CaretIndex(), 7u);
    EXPECT_EQ(Shown(), "あXいうえおか");
    EXPECT_EQ(changes, 1) << "one change a frame, told once";
    // Home and Delete take away "あ", Right steps past the "X" and Backspace removes it, which
    // leaves "いうえおか" with the caret at 0. Keys applied out of order would give another text.
    window().Press(Key::Home);
    window().Press(Key::Delete);
    window().Press(Key::Right);
    window().Press(Key::Backspace);
    Frame();
    EXPECT_EQ(field->GetText(), "いうえおか");
    EXPECT_EQ(field->CaretIndex(), 0u);
    EXPECT_EQ(changes, 2);
}

TEST_F(InputFieldTest, TheCompositionShowsUnderlinedAtTheCaretUntilItIsCommitted) {
    field->SetText("AB");
    field->ActivateInputField();
    // Moves the caret between A and B, so a composition wrongly put at the end would show.
    window().Press(Key::Left);
    Frame();
    window().SetComposition("かんじ", -1);
    Frame();
    EXPECT_EQ(Shown(), "AかんじB");
    EXPECT_EQ(field->GetText(), "AB") << "a composition is not yet text";
    EXPECT_TRUE(Underlined());
    // Counted from here, so that changes told earlier, by SetText for instance, do not matter.
    const int changesBefore = changes;
    // A commit arrives as typed text followed by the end of the composition. Both fall into one
    // frame and make one change, and the caret goes from 1 to 3.
    window().Type("漢字");
    window().ClearComposition();
    Frame();
    EXPECT_EQ(Shown(), "A漢字B");
    EXPECT_EQ(field->GetText(), "A漢字B");
    EXPECT_EQ(field->CaretIndex(), 3u);
    EXPECT_FALSE(Underlined());
    EXPECT_EQ(changes, changesBefore + 1);
    // Leaving the field drops a composition that was never committed.
    window().SetComposition("に", -1);
    Frame();
    // No frame runs after this, so the composition and its underline must go at once.
    field->DeactivateInputField();
    EXPECT_EQ(Shown(), "A漢字B");
    EXPECT_FALSE(window().wanted);
    EXPECT_FALSE(Underlined());
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndSubmits) {
    field->ActivateInputField();
    window().Type("名前");
    window().submitted = true;
    Frame();
    EXPECT_EQ(field->GetText(), "名前") << "text typed with the Return comes first";
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(window().wanted);
    EXPECT_FALSE(field->caret.Get()->ActiveSelf());
}

TEST_F(InputFieldTest, TheCaretBlinksWithTwoFramesASecondAndStopsWithTheEdit) {
    Engine::HeadlessRunner runner;
    field->ActivateInputField();
    // Looked at halfway between blinks.
    runner.RunPaced(Engine::InputField::CaretBlinkSeconds / 2);
    std::vector<bool> seen;
    for (int i = 0; i < 8; ++i) {
        seen.push_back(field->caret.Get()->ActiveSelf());
        runner.RunPaced(Engine::InputField::CaretBlinkSeconds);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    // Twenty frames in ten seconds means one blink each half second.
    EXPECT_EQ(runner.RunPaced(10), 20) << "one frame a blink, none between";
    // Typing shows the caret at once and starts the blink again from there.
    runner.RunPaced(Engine::InputField::CaretBlinkSeconds);
    const bool before = field->caret.Get()->ActiveSelf();
    window().Type("a");
    runner.RunFrames(1);
    EXPECT_TRUE(field->caret.Get()->ActiveSelf()) << "it was " << before;
    field->DeactivateInputField();
    // Lets any frame still due after leaving the field run first. After that ten seconds must pass
    // without one.
    runner.RunPaced(1);
    EXPECT_EQ(runner.RunPaced(10), 0);
}

}  // namespace
}  // namespace KilnTest
