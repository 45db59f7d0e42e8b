/*
 * Checks three small helpers against tables: the texts for a tweet, the cleaning of a picture's
 * file name, and the choice of a status bar state. The text cases call the helper while the table
 * is built and compare the result with a body, one space and the footer. The other two tables pair
 * an input with the result it must give, and the status bar cases also apply the asset to a
 * desktop bar and read the state back.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/share_file_name.h"
#include "services/status_bar_hidden.h"
#include "services/twitter_text_helper.h"

using Engine::Platform::StatusBarState;
using Kiln::Services::SafeFileName;
using Kiln::Services::StatusBarHidden;
using Kiln::Services::TwitterTextHelper;

TEST(ShareTexts, EachTemplateEndsWithOneSpaceAndTheFooter) {
    const std::string footer = TwitterTextHelper::GetFooterText();
    // Pinned first and with ASSERT, because the cases below all append this footer to their
    // expected text.
    ASSERT_EQ(footer, std::string("\n\niOS\n") + std::string(TwitterTextHelper::IosStoreLink) +
                          "\n\nAndroid\n" + std::string(TwitterTextHelper::AndroidStoreLink));
    struct Case {
        std::string text;
        std::string body;
    };
    const Case cases[] = {
        {TwitterTextHelper::HomeText("zudチャンネル", "スライム級"),
         "ヌエキャスト集めて事務所やってます。こんな感じのアットホームな事務所です！"
         "『zudチャンネル』ランク：スライム級！ #ヌエキャ"},
        {TwitterTextHelper::StoryText("zudチャンネル", "はじまりの配信"),
         "ヌエキャスト『zudチャンネル』、現在ストーリー『はじまりの配信』。 #ヌエキャ"},
        {TwitterTextHelper::DigestText("夜の雑談", "ヌエ", "zudチャンネル"),
         "『夜の雑談』をヌエキャストヌエが『zudチャンネル』に配信しました。 #ヌエキャ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.body + " " + footer);
}

TEST(ShareTexts, PictureNamesStayOneFileInTheirFolder) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // Only the part after the last slash or backslash survives, so "..\\..\\evil.png" gives
    // "evil.png". Input that leaves no usable name, such as "..", "story/" or the empty string,
    // gives the fallback.
    const Case cases[] = {
        {"home.png", "home.png"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\evil.png", "evil.png"},
        {"..", "fallback"},
        {"a/..", "fallback"},
        {"story/", "fallback"},
        {"", "fallback"},
        {"line\nbreak.png", "linebreak.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(c.name, "fallback"), c.expected) << c.name;
}

TEST(StatusBarHiddenAsset, ChoosesTheStateByItsTable) {
    struct Case {
        bool hide;
        int style;
        std::optional<StatusBarState> expected;
    };
    // Hiding wins over the style, even for 7. Without it, 0 and 2 give Visible, 1 gives the
    // translucent state, and 3 or -1 request nothing.
    const Case cases[] = {
        {true, 0, StatusBarState::Hidden},
        {true, 1, StatusBarState::Hidden},
        {true, 7, StatusBarState::Hidden},
        {false, 0, StatusBarState::Visible},
        {false, 2, StatusBarState::Visible},
        {false, 1, StatusBarState::TranslucentOverContent},
        {false, 3, std::nullopt},
        {false, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        StatusBarHidden asset;
        asset.HideStatusBar = c.hide;
        asset.style = static_cast<StatusBarHidden::Style>(c.style);
        EXPECT_EQ(asset.RequestedState(), c.expected) << c.hide << " " << c.style;
        // Each case gets a fresh bar, so a state can come only from this OnEnable. Where no state
        // is expected, the bar must still report none afterwards.
        Engine::Platform::DesktopSystemBar bar;
        asset.OnEnable(bar);
        EXPECT_EQ(bar.StatusBar(), c.expected);
    }
}
