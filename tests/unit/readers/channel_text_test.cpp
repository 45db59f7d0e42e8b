// The channel name as the player types it: cleaned before it is stored, shown literally inside
// the tutorial's rich text, and short enough for the plates that show it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "screens/readers/tutorial_dialog.h"
#include "screens/settings/channel_name_rule.h"

namespace {

using Kiln::Controllers::Main::TutorialDialog;
namespace ChannelNameRule = Kiln::Controllers::Main::ChannelNameRule;

std::string Shown(const std::string& markup) {
    std::string shown;
    for (const auto& run : Engine::ParseRichText(markup))
        shown += run.text;
    return shown;
}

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

TEST(ChannelNameRule, TheFieldHoldsTheNameWithoutItsSuffix) {
    EXPECT_EQ(ChannelNameRule::Editable("zudチャンネル"), "zud");
    EXPECT_EQ(ChannelNameRule::Editable("チャンネル"), "");
    EXPECT_EQ(ChannelNameRule::Editable("suffixless"), "suffixless");
}

// The widest name the field allows, in the widest glyphs, on the home plate (wrapping into its
// two lines) and on the settings plate (one line).
TEST(ChannelNameRule, TheLongestNameFitsThePlates) {
    Engine::Resources::UnmountAll();
    ASSERT_TRUE(Engine::Resources::MountAssets(KILN_TEST_ASSETS_DIR));
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({16, 16});
    ASSERT_TRUE(renderer);
    Engine::Graphics::Install(renderer);
    const auto font = Engine::Fonts::Load(Engine::Fonts::MainFont);
    ASSERT_TRUE(font);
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
    name += ChannelNameRule::Suffix;

    const struct {
        const char* plate;
        float width;
        float height;
        bool wraps;
    } plates[] = {{"home", 344, 74, true}, {"settings", 364, 78, false}};
    for (const auto& plate : plates) {
        Engine::TextLayoutOptions options;
        if (plate.wraps)
            options.maxWidth = plate.width;
        options.lineSpacing = plate.wraps ? 0.95f : 1.0f;
        const std::vector<Engine::RichRun> runs{{name, {}}};
        const auto block = Engine::LayoutText(runs, style, options, *font);
        EXPECT_LE(block.width, plate.width) << plate.plate << ": " << name;
        EXPECT_LE(block.height, plate.height) << plate.plate << ": " << name;
    }
    Engine::Graphics::Install(nullptr);
    Engine::Resources::UnmountAll();
}

}  // namespace
