// The channel name as the player types it: cleaned before it is stored, shown literally inside
// the tutorial's rich text, and short enough for the plates that show it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/label_fit.h"
#include "game/channel_name_rule.h"
#include "screens/readers/tutorial_dialog.h"
#include "support/screen_test.h"

namespace {

using Kiln::Controllers::Main::TutorialDialog;
namespace ChannelNameRule = Kiln::Game::ChannelNameRule;
namespace Screens = Kiln::Controllers::Main::Screens;

// Joins the text of the parsed runs: a tag the parser acts on drops out of the result, while a tag
// kept as plain text stays, which is how the cases below tell the two apart.
std::string Shown(const std::string& markup) {
    std::string shown;
    for (const auto& run : Engine::ParseRichText(markup))
        shown += run.text;
    return shown;
}

// Some names hold tags of their own, among them a closing tag that would end the description's
// bold and a `<noparse>` pair. They must come out letter for letter, while the description's own
// `<b>` still works as markup.
TEST(TutorialDescription, EveryPlaceholderShowsTheNameAsTyped) {
    const struct {
        const char* description;
        const char* name;
        const char* shown;
    } cases[] = {
        {"「<channel>」ですね！", "ABCチャンネル", "「ABCチャンネル」ですね！"},
        {"<channel>と<channel>", "zudチャンネル", "zudチャンネルとzudチャンネル"},
        {"名前のない文", "zudチャンネル", "名前のない文"},
        {"<channel>！", "<size=200>xチャンネル", "<size=200>xチャンネル！"},
        {"<b><channel></b>", "</b><color=red>チャンネル", "</b><color=red>チャンネル"},
        {"<channel>", "<noparse>a</noparse>", "<noparse>a</noparse>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(TutorialDialog::DescriptionText(c.description, c.name)), c.shown)
            << c.description << " with " << c.name;
    }
}

// "123456 890" shows the order of the steps: the cut to seven characters leaves "123456 ", and the
// space now at the end goes too before the suffix is added. Input with nothing left after cleaning
// gives nullopt, not a bare suffix. The limit counts characters, not bytes: nine kana are cut to
// seven.
TEST(ChannelNameRule, WhatTheInputGivesIsCleanedBeforeItIsStored) {
    const struct {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"ABC", "ABCチャンネル"},
        {"ヌエ放送局", "ヌエ放送局チャンネル"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\u3000\u3000", std::nullopt},
        {"  a b  ", "a bチャンネル"},
        {"a\tb\x01\x7f", "abチャンネル"},
        {"a\nb", "abチャンネル"},
        {"a\xff\xfe"
         "b",
         "abチャンネル"},
        {"\xe3\x81", std::nullopt},
        {"1234567890", "1234567チャンネル"},
        {"123456 890", "123456チャンネル"},
        {"あいうえおかきくけ", "あいうえおかきチャンネル"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChannelNameRule::Stored(c.typed), c.stored) << c.typed;
}

// A name that is only the suffix gives an empty field, and one without the suffix comes back
// unchanged.
TEST(ChannelNameRule, TheFieldHoldsTheNameWithoutItsSuffix) {
    EXPECT_EQ(ChannelNameRule::Editable("zudチャンネル"), "zud");
    EXPECT_EQ(ChannelNameRule::Editable("チャンネル"), "");
    EXPECT_EQ(ChannelNameRule::Editable("suffixless"), "suffixless");
}

// The widest name the field allows, in the widest glyphs, drawn on the shipped home plate
// (wrapping into its two lines) and settings plate (one line).
class ChannelNamePlates : public Testing::ScreenTest {
protected:
    // Texts are measured in canvas units, so a small output measures the same.
    ChannelNamePlates() : canvas(UseRenderer({150, 267})) {}

    static std::string LongestName() {
        const auto font = Engine::Fonts::Load(Engine::Fonts::MainFont);
        EXPECT_TRUE(font);
        // EXPECT_TRUE only records the failure, and ASSERT_TRUE cannot be used in a function that
        // returns a value, so a null font has to leave here before the loop below uses it.
        if (!font)
            return "";
        Engine::TextStyle style;
        style.size = 28;
        style.bold = true;
        char32_t widest = U'W';
        for (const char32_t c : {U'W', U'M', U'@', U'Ｗ', U'Ｍ', U'鬱', U'龍', U'ー', U'＠'}) {
            if (font->Advance(c, style) > font->Advance(widest, style))
                widest = c;
        }
        std::string name;
        for (int i = 0; i < ChannelNameRule::MaxEditableLength; ++i)
            Engine::Utf8::Append(name, widest);
        return name + std::string(ChannelNameRule::Suffix);
    }

    Engine::CanvasRenderer& canvas;
};

TEST_F(ChannelNamePlates, TheLongestNameFitsThePlates) {
    const std::string name = LongestName();
    const Screens::Id* const plates[] = {&Screens::Home, &Screens::Setting};
    for (const Screens::Id* screen : plates) {
        SCOPED_TRACE(screen->name);
        NewGame();
        Player().IsTutorialDone(true);
        Player().Name(name);
        ASSERT_TRUE(Present(*screen));
        runner.RunFrames(1);
        const Engine::Text* plate = Label(name, CurrentPage());
        ASSERT_TRUE(plate) << name;
        std::vector<std::string> misfits;
        for (const auto& misfit :
             Engine::LabelsThatDoNotFit(Engine::World::Current(), canvas.Viewport())) {
            // The search covers the whole world, so its results are narrowed to the plate: `rfind`
            // at position 0 is a starts-with test, and the colon keeps out longer names that
            // merely begin with the plate's.
            if (misfit.rfind(plate->Owner().Name() + ":", 0) == 0)
                misfits.push_back(misfit);
        }
        // Compared as lists, so a failure prints the misfits themselves.
        EXPECT_EQ(misfits, std::vector<std::string>{});
    }
}

}  // namespace
