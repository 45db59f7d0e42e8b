/*
 * Feeds script texts to ParseScript and checks both halves of what comes back: the steps it
 * understood and the errors for the lines it refused. A refused line gives one error and no step,
 * and parsing goes on with the next line, so one text can mix good and bad lines. Step fields are
 * shared between kinds, so the tests also pin which argument lands in which field. One test turns
 * to ReadScriptFile instead, which returns a file's text, or nothing and a reason.
 */
#include "app/script.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

using Kiln::App::ParseScript;
using Kind = Kiln::App::ScriptStep::Kind;

TEST(Script, ParsesEveryStepWithItsArguments) {
    const auto script = ParseScript(
        "# a new game\n"
        "tap OnClickStudio\n"
        "tap OnClickItem 3\n"
        "  tap-at 375 667.5  \n"
        "\n"
        "tap-anywhere\nback\nwait 1.5\naway 3600\nrestart\n"
        "expect-page Home\nexpect-dialog GiftDialog\nexpect-no-dialog\n"
        "expect-save /_playerParameter/_level 2\n"
        "expect-button OnClickShop\nexpect-no-button OnClickDiary\n"
        "expect-text 累計 1099人まで\n"
        "expect-log cannot instantiate controller\n"
        "set-save /_playerParameter/_name \"新しい チャンネル\"\n"
        "screenshot home\n"
        "expect-text-in GiftDialog 事務所の みんなから\n"
        "expect-text-part 初めて見る");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list. Both ASSERTs end the test before the indexing below could run past the steps.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.steps.size(), 20u);
    const auto& s = script.steps;
    EXPECT_EQ(s[0].kind, Kind::Tap);
    EXPECT_EQ(s[0].text, "OnClickStudio");
    // A tap without a number gets index 1, not 0; "tap OnClickItem 3" gives 3.
    EXPECT_EQ(s[0].index, 1);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].index, 3);
    EXPECT_EQ(s[2].kind, Kind::TapAt);
    EXPECT_EQ(s[2].number, 375);
    EXPECT_EQ(s[2].number2, 667.5);
    EXPECT_EQ(s[2].line, 4);
    EXPECT_EQ(s[5].number, 1.5);
    EXPECT_EQ(s[6].kind, Kind::Away);
    EXPECT_EQ(s[11].text, "/_playerParameter/_level");
    EXPECT_EQ(s[11].value, "2");
    EXPECT_EQ(s[14].text, "累計 1099人まで");
    // The value runs to the end of the line, with its quotes and the space inside them kept.
    EXPECT_EQ(s[16].value, "\"新しい チャンネル\"");
    EXPECT_EQ(s[17].kind, Kind::Screenshot);
    EXPECT_EQ(s[18].kind, Kind::ExpectTextIn);
    // The class goes into value and the wanted text into text, whereas expect-save puts its path,
    // the first argument, into text.
    EXPECT_EQ(s[18].value, "GiftDialog");
    EXPECT_EQ(s[18].text, "事務所の みんなから");
    EXPECT_EQ(s[19].kind, Kind::ExpectTextPart);
    EXPECT_EQ(s[19].text, "初めて見る");
}

TEST(Script, EveryBadLineIsReportedWithItsNumber) {
    const auto script = ParseScript(
        "tap\n"
        "tap OnClick 0\n"
        "wait soon\n"
        "wait -1\n"
        "tap-at 10\n"
        "back now\n"
        "expect-save _level 2\n"
        "expect-save /_level\n"
        "expect-text\n"
        "jump 3\n"
        "expect-text-in GiftDialog\n"
        "restart");
    // Twelve lines give eleven errors and one step: the last line, restart, still parses after all
    // the failures and keeps its own line number, 12.
    ASSERT_EQ(script.errors.size(), 11u);
    EXPECT_EQ(script.errors[0], "line 1: tap needs a handler name");
    EXPECT_EQ(script.errors[9], "line 10: unknown step \"jump\"");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.errors[10], "line 11: expect-text-in needs a text after the class");
    EXPECT_EQ(script.steps[0].line, 12);
}

TEST(Script, ReadsThePagerAndPointerSteps) {
    const auto script = ParseScript(
        "drag 600 700 150 700.5 0.1\n"
        "wheel -2\n"
        "key PageDown\n"
        "key Escape\n"
        "expect-pager 2 3\n"
        "expect-no-log cannot load");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.steps.size(), 6u);
    const auto& s = script.steps;
    EXPECT_EQ(s[0].kind, Kind::Drag);
    EXPECT_EQ(s[0].numbers, (std::vector<double>{600, 700, 150, 700.5, 0.1}));
    EXPECT_EQ(s[1].numbers, std::vector<double>{-2});
    EXPECT_EQ(s[2].text, "PageDown");
    // The step stores the key's name as text; KeyByName is what maps it to the engine's key.
    EXPECT_EQ(Kiln::App::KeyByName(s[2].text), Engine::InputState::Key::PageDown);
    EXPECT_EQ(s[3].text, "Escape");
    EXPECT_EQ(s[4].numbers, (std::vector<double>{2, 3}));
    EXPECT_EQ(s[5].kind, Kind::ExpectNoLog);
    EXPECT_EQ(s[5].text, "cannot load");
}

TEST(Script, RefusesBadPagerAndPointerSteps) {
    const char* lines[] = {
        "drag 1 2 3 4",   "drag 1 2 3 4 -1",    "drag a b c d 1", "wheel 0",
        "wheel 1.5",      "key Bogus",          "key Left Right", "expect-pager 0 3",
        "expect-pager 1", "expect-pager 1.5 2", "expect-no-log",
    };
    // Each line is parsed alone, so one error and no steps can be pinned on that line.
    for (const char* line : lines) {
        const auto script = ParseScript(line);
        EXPECT_EQ(script.errors.size(), 1u) << line;
        EXPECT_TRUE(script.steps.empty()) << line;
    }
}

TEST(Script, NumbersAreFiniteAndWithinTheirRange) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // Limits are tested on both sides where they are exact: 3600 seconds pass for wait and 3600.5
    // do not, and 2147483647, the largest 32-bit int, passes where 2147483648 does not.
    const Case cases[] = {
        {"wait 3600", true},
        {"wait 3600.5", false},
        {"wait inf", false},
        {"wait 1e9", false},
        {"wait nan", false},
        {"away 315000000", true},
        {"away 1e12", false},
        {"away infinity", false},
        {"tap-at inf 3", false},
        // Whole numbers past an int are refused, not cast.
        {"wheel 2147483647", true},
        {"wheel 2147483648", false},
        {"wheel -99999999999", false},
        {"tap OnClickStart 99999999999", false},
        {"tap OnClickStart 2147483647", true},
        {"expect-pager 1 1e300", false},
        {"drag 1 2 3 4 1e300", false},
    };
    for (const auto& c : cases) {
        const auto script = ParseScript(std::string("wait 0\n") + c.line);
        EXPECT_EQ(script.errors.empty(), c.accepted) << c.line;
        if (!c.accepted && !script.errors.empty()) {
            EXPECT_EQ(script.errors.front().rfind("line 2: ", 0), 0u) << script.errors.front();
        }
    }
}

TEST(Script, OnlyARegularFileOfASaneSizeIsRead) {
    Testing::TempDir dir;
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete on disk before they are read.
    std::ofstream(dir.Path() / "ok.kiln") << "wait 1\n";
    std::ofstream(dir.Path() / "huge.kiln") << std::string(Kiln::App::MaxScriptBytes + 1, '#');
    struct Case {
        std::filesystem::path file;
        const char* error;  // part of the reason; none: read
    };
    // The folder and /dev/zero both exist, so a check for existence would not be enough to refuse
    // them; /dev/zero would also never reach an end.
    const Case cases[] = {
        {dir.Path() / "ok.kiln", nullptr},
        {dir.Path(), "not a readable file"},
        {"/dev/zero", "not a readable file"},
        {dir.Path() / "missing.kiln", "not a readable file"},
        {dir.Path() / "huge.kiln", "larger than"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto text = Kiln::App::ReadScriptFile(c.file, error);
        EXPECT_EQ(text.has_value(), c.error == nullptr) << c.file;
        if (c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
        else
            EXPECT_EQ(*text, "wait 1\n");
    }
}

TEST(Script, ReadsTheScreenTourSteps) {
    const auto script = ParseScript(
        "check-screen 10_home\n"
        "open-page GameDataTest\n"
        "expect-every-screen-checked\n"
        "check-screen\n"
        "open-page Home Shop\n"
        "expect-every-screen-checked Home\n");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].kind, Kind::CheckScreen);
    EXPECT_EQ(script.steps[0].text, "10_home");
    EXPECT_EQ(script.steps[1].kind, Kind::OpenPage);
    EXPECT_EQ(script.steps[1].text, "GameDataTest");
    EXPECT_EQ(script.steps[2].kind, Kind::ExpectEveryScreenChecked);
    EXPECT_THAT(script.errors, ::testing::ElementsAre("line 4: check-screen needs a name",
                                                      "line 5: open-page takes one name",
                                                      "line 6: expect-every-screen-checked "
                                                      "takes no arguments"));
}
