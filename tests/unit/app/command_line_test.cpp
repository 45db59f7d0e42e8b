/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error text that come
 * back. An empty error means the line was accepted, so the accepting tests stop there if it is
 * not, before they read options. The refusals cover unknown options, missing or malformed values,
 * ranges, and options that need or exclude one another.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using Kiln::App::ParseCommandLine;

// --headless is part of the line because --script is refused without it.
TEST(CommandLine, ReadsEveryOption) {
    const auto parsed =
        ParseCommandLine({"--data-dir", "/tmp/saves", "--assets", "a", "--headless", "--script",
                          "s.txt", "--seed", "42", "--clock", "2026-04-01 09:00:00",
                          "--screenshot-dir", "shots", "--screen-size", "450x800"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/saves");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock->ToText(), "2026-04-01 09:00:00");
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.screenWidth, 450);
    EXPECT_EQ(o.screenHeight, 800);
}

// Has a test of its own because --window-size is refused together with --headless, which the test
// above needs.
TEST(CommandLine, ReadsTheWindowSize) {
    const auto parsed = ParseCommandLine({"--window-size", "600x1067"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.options.windowSize);
    EXPECT_EQ(parsed.options.windowSize->w, 600);
    EXPECT_EQ(parsed.options.windowSize->h, 1067);
}

// Starting from day 365 of 365 is the upper limit and is accepted; the refusals below show 10 of 9
// failing.
TEST(CommandLine, ReadsTheAutoplay) {
    const auto parsed = ParseCommandLine({"--headless", "--autoplay", "365", "--trace", "t.kiln",
                                          "--seed", "7", "--autoplay-from", "365"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.autoplayDays, 365);
    EXPECT_EQ(parsed.options.autoplayFrom, 365);
    EXPECT_EQ(parsed.options.autoplayTrace, "t.kiln");
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Each error is compared as a whole, so changing a message means changing it here too. Numbers
    // must be used up to the last character, which is why "12x" and "3x" fail, and 4294967295 is
    // the largest 32-bit unsigned value. Where an option needs --headless, the case gives it, so
    // that the error can only be about the fault meant. The sizes 8 and 5000 lie on either side of
    // the range from 16 to 4096.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "12x"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--headless", "--clock", "2026-04-01"},
         "--clock needs a time written \"yyyy-MM-dd HH:mm:ss\""},
        {{"--script", "s.txt"}, "--script runs only with --headless"},
        {{"--autoplay", "30"}, "--autoplay runs only with --headless"},
        {{"--headless", "--autoplay", "0"}, "--autoplay needs a number of days from 1 to 3660"},
        {{"--headless", "--autoplay", "3x"}, "--autoplay needs a number of days from 1 to 3660"},
        {{"--headless", "--autoplay", "3", "--script", "s"},
         "--autoplay and --script cannot run together"},
        {{"--headless", "--trace", "t.kiln"}, "--trace writes the steps of --autoplay"},
        {{"--headless", "--autoplay-from", "2"},
         "--autoplay-from needs --autoplay of as many days or more"},
        {{"--headless", "--autoplay", "9", "--autoplay-from", "10"},
         "--autoplay-from needs --autoplay of as many days or more"},
        {{"--headless", "--autoplay", "9", "--autoplay-from", "0"},
         "--autoplay-from needs a day from 1 to 3660"},
        {{"--screen-size", "450"},
         "--screen-size needs WIDTHxHEIGHT in pixels, each from 16 to 4096"},
        {{"--screen-size", "450x"},
         "--screen-size needs WIDTHxHEIGHT in pixels, each from 16 to 4096"},
        {{"--screen-size", "8x800"},
         "--screen-size needs WIDTHxHEIGHT in pixels, each from 16 to 4096"},
        {{"--screen-size", "450x800x2"},
         "--screen-size needs WIDTHxHEIGHT in pixels, each from 16 to 4096"},
        {{"--window-size", "600x5000"},
         "--window-size needs WIDTHxHEIGHT in points, each from 16 to 4096"},
        {{"--headless", "--window-size", "600x1067"},
         "--window-size sizes the window; --headless runs take --screen-size"},
    };
    for (const auto& [arguments, error] : cases)
        EXPECT_EQ(ParseCommandLine(arguments).error, error);
}
