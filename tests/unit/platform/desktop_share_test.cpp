/*
 * Tests sharing a text and picture from the desktop, the encoding of the share link, and where the
 * game's window is placed. The share tests use a fixture that points the share at a temporary
 * folder, a fake opener script and a string as clipboard, then compare what the script recorded
 * with the reports delivered through onShared. The window tests run on plain rectangles and an
 * in-memory store, so they need no real screen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log/log.h"
#include "engine/platform/desktop_share.h"
#include "engine/platform/window_placement.h"
#include "engine/time/clock.h"
#include "support/temp_dir.h"

using Engine::Platform::DesktopShareOptions;
using Engine::Platform::DesktopTwitterShare;
using Engine::Platform::ShareReport;
using Engine::Platform::WindowRect;

namespace {

// A stand-in for xdg-open that writes its arguments, one per line, then a last line "end".
std::filesystem::path FakeOpener(const std::filesystem::path& folder) {
    const auto script = folder / "fake-open";
    // The arguments go to opened.part first and are then renamed to "opened". A reader that waits
    // for "opened" to exist therefore never sees a half-written list. The file stream creates the
    // script without execute permission, hence the chmod.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                 (folder / "opened.part").string() + "\"\nmv \"" +
                                 (folder / "opened.part").string() + "\" \"" +
                                 (folder / "opened").string() + "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

// The opener runs detached: wait for its record.
std::string OpenedArguments(const std::filesystem::path& folder) {
    const auto file = folder / "opened";
    // Gives up after 500 × 10 ms, about 5 s. If the record never came, the stream fails to open
    // and the result is an empty string, so the caller's comparison fails instead of hanging.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The callbacks made here write into the fixture's members through `this`, so a share must not
// outlive the test body that made it. They hold no pointer to the share itself, which leaves it
// free to be moved out of Make.
class DesktopShare : public ::testing::Test {
protected:
    DesktopTwitterShare Make(std::string opener) {
        DesktopShareOptions options;
        options.picturesFolder = dir.Path() / "Pictures" / "Kiln";
        options.copyText = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
        options.opener = std::move(opener);
        options.sharePage = "https://share.example/?text=";
        DesktopTwitterShare share(std::move(options));
        share.onShared = [this](const ShareReport& report) { reports.push_back(report); };
        return share;
    }
    std::filesystem::path Picture() {
        const auto file = dir.Path() / "home.png";
        std::ofstream(file) << "png bytes";
        return file;
    }

    Testing::TempDir dir;
    std::string clipboard;
    std::vector<ShareReport> reports;
};

}  // namespace

// The text mixes quotes, command substitutions, newlines and URL separators. Had a shell evaluated
// it, `touch` would have created the marker. The marker is checked only after the opener's record
// has arrived, when such a command would already have run.
TEST_F(DesktopShare, OpensThePageWithExactlyTheEncodedTextAndNoShellSees) {
    const auto marker = dir.Path() / "touched";
    const std::string text =
        "『zud$(touch " + marker.string() + ")`id`;\"'チャンネル』 #ヌエキャ\n\nA&B=1+2%";
    auto share = Make(FakeOpener(dir.Path()).string());
    share.Tweet(text);
    EXPECT_EQ(OpenedArguments(dir.Path()),
              "https://share.example/?text=" + Engine::Platform::UrlEncode(text) + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(clipboard, text);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].textCopied);
    EXPECT_TRUE(reports[0].pageOpened);
    EXPECT_FALSE(reports[0].pictureGiven);
}

TEST_F(DesktopShare, EachShareKeepsItsOwnPicture) {
    auto share = Make(FakeOpener(dir.Path()).string());
    const auto picture = Picture();
    share.Tweet("one", picture.string());
    share.Tweet("two", picture.string());
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_TRUE(reports[0].picture && reports[1].picture);
    EXPECT_NE(*reports[0].picture, *reports[1].picture);
    for (const auto& report : reports) {
        EXPECT_EQ(report.picture->parent_path(), dir.Path() / "Pictures" / "Kiln");
        // rfind with position 0 can match only at the start, so this is a prefix test. The 9 bytes
        // below are the length of "png bytes", which shows the content was copied whole.
        EXPECT_EQ(report.picture->filename().string().rfind("home-", 0), 0u);
        EXPECT_EQ(std::filesystem::file_size(*report.picture), 9u);
    }
}

// Without a folder given, the player's pictures folder is looked up at the share, not before.
TEST_F(DesktopShare, WithoutAFolderThePictureGoesToThePicturesFolderOfTheShareTime) {
    const std::string home = dir.Path() / "home";
    const auto config = dir.Path() / "home" / ".config";
    const char* oldHome = std::getenv("HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // The values are copied because the setenv calls below may invalidate the pointers getenv
    // returned. Later the old pointers serve only to tell an unset variable from one with a value.
    const std::string savedHome = oldHome ? oldHome : "";
    const std::string savedConfig = oldConfig ? oldConfig : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    DesktopShareOptions options;
    options.opener = "";
    DesktopTwitterShare share(std::move(options));
    share.onShared = [this](const ShareReport& report) { reports.push_back(report); };
    // user-dirs.dirs is written only after the share was constructed, so a lookup made in the
    // constructor would have missed "Bilder".
    std::filesystem::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    share.Tweet("text", Picture().string());
    // The environment is restored before the assertions, because a failing ASSERT leaves the test
    // at once and would pass the changed HOME on to later tests.
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].picture);
    // Two parents up, because the picture lies in a subfolder of the pictures folder, not directly
    // in it.
    EXPECT_EQ(reports[0].picture->parent_path().parent_path(), dir.Path() / "home" / "Bilder");
}

// A failed opener must not undo the other steps: the picture stays on disk and the text stays on
// the clipboard.
TEST_F(DesktopShare, WithoutAnOpenerThePictureIsStillKept) {
    auto share = Make((dir.Path() / "no-such-opener").string());
    share.Tweet("text", Picture().string());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].pageOpened);
    ASSERT_TRUE(reports[0].picture);
    EXPECT_TRUE(std::filesystem::exists(*reports[0].picture));
    EXPECT_EQ(clipboard, "text");
}

// A dangling link at the next picture name failed the share; a pictures folder linked to another
// user's world-writable folder was written into.
TEST_F(DesktopShare, PicturesTakeAFreeNameInAFolderOfThePlayersOwn) {
    // The picture's name carries the time to the second, so the clock is fixed at 2026-04-01
    // 09:00:00 to make the name home-20260401-090000.png predictable.
    auto clock =
        std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 4, 1, 9}));
    Engine::Time::Install(clock);
    const auto pictures = dir.Path() / "Pictures" / "Kiln";
    std::filesystem::create_directories(pictures);
    // An existence check that follows links reports a dangling link as absent, and writing to that
    // name would create "gone". The share has to see the name as taken and go on to "-2".
    std::filesystem::create_symlink(dir.Path() / "gone", pictures / "home-20260401-090000.png");
    auto share = Make(FakeOpener(dir.Path()).string());
    share.Tweet("one", Picture().string());
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].picture);
    EXPECT_EQ(reports[0].picture->filename(), "home-20260401-090000-2.png");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "gone"));

    // Another user's folder: root's /tmp to an ordinary user, one given away when run as root.
    auto foreign = std::filesystem::path("/tmp");
    // Root owns /tmp, so for root it would not be foreign; a folder given to user id 1 takes its
    // place.
    if (::geteuid() == 0) {
        foreign = dir.Path() / "foreign";
        std::filesystem::create_directories(foreign);
        ASSERT_EQ(::chown(foreign.c_str(), 1, 1), 0);
        ::chmod(foreign.c_str(), 01777);
    }
    // The real folder from the first share has to go before a link can take its path.
    std::filesystem::remove_all(pictures);
    std::filesystem::create_symlink(foreign, pictures);
    Engine::LogCapture capture;
    share.Tweet("two", Picture().string());
    // The refused picture does not stop the share: a second report still arrives, only without a
    // picture.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[1].picture);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "belongs to another user"));
    Engine::Time::Install(nullptr);
}

TEST(UrlEncode, KeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(Engine::Platform::UrlEncode("aZ09-_.~"), "aZ09-_.~");
    // A space becomes %20, not "+", and a plus sign is itself encoded, so the two cannot be
    // confused when decoded.
    EXPECT_EQ(Engine::Platform::UrlEncode(" #&+/\n"), "%20%23%26%2B%2F%0A");
    // Encoding works on the UTF-8 bytes: this one character is E3 83 8C and gives three escapes.
    EXPECT_EQ(Engine::Platform::UrlEncode("ヌ"), "%E3%83%8C");
}

TEST(WindowPlacement, RemembersSizeAndKeepsOnlyAReachablePosition) {
    const std::vector<WindowRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowRect saved;
        bool positionKept;
    };
    // The screens span x from 0 to 3200. The window at x = -300 still shows 150 of its 450 pixels.
    // The one at y = -790 reaches down to y = 10 and so overlaps the screen, yet its position is
    // dropped, as its title bar could not be grabbed.
    const Case cases[] = {
        {{100, 50, 450, 800}, true},       {{2000, 100, 450, 800}, true},  // on the second screen
        {{-300, 10, 450, 800}, true},    // partly off the left edge, title bar still there
        {{3500, 100, 450, 800}, false},  // right of every screen
        {{100, -790, 450, 800}, false},  // title bar above the screens
        {{100, 1070, 450, 800}, false},  // below: only a sliver of the title bar
        {{-4000, -4000, 450, 800}, false},
    };
    for (const auto& c : cases) {
        auto store = Engine::PreferenceStore::OpenInMemory();
        Engine::Platform::SaveWindowPlacement(*store, c.saved);
        const auto loaded = Engine::Platform::LoadWindowPlacement(*store, screens);
        ASSERT_TRUE(loaded);
        // The size comes back in every case; a rejected position leaves x empty rather than moved
        // to a nearby spot.
        EXPECT_EQ(loaded->width, c.saved.w);
        EXPECT_EQ(loaded->height, c.saved.h);
        EXPECT_EQ(loaded->x.has_value(), c.positionKept) << c.saved.x << "," << c.saved.y;
        if (c.positionKept) {
            EXPECT_EQ(*loaded->x, c.saved.x);
        }
    }
    auto empty = Engine::PreferenceStore::OpenInMemory();
    EXPECT_FALSE(Engine::Platform::LoadWindowPlacement(*empty, screens));
}

TEST(WindowPlacement, FirstWindowFitsTheScreenInTheCanvasShapeAndIsCentred) {
    struct Case {
        WindowRect usable;
        WindowRect expected;
    };
    // In the second case 85% of 1012 is 860, the width follows as 860 × 750 / 1334 = 484, and
    // centring gives x = (1920 - 484) / 2 = 718 and y = 28 + (1012 - 860) / 2 = 104. The usable
    // area's own origin has to be added, or the window would slide under the panel or onto another
    // screen. In the last case the width stops at 120, so the canvas shape is given up.
    const Case cases[] = {
        {{0, 0, 3840, 2160}, {1545, 413, 750, 1334}},  // roomy: the canvas's own size, no larger
        {{0, 28, 1920, 1012}, {718, 104, 484, 860}},   // a panel on top: 85% of what is left
        {{0, 0, 1366, 768}, {499, 57, 367, 653}},
        {{1920, 0, 600, 2000}, {1965, 546, 510, 907}},  // narrow: the width decides
        {{0, 0, 200, 150}, {40, 11, 120, 128}},         // tiny: never below a usable window
    };
    for (const auto& c : cases) {
        const auto placement = Engine::Platform::FirstWindowPlacement(c.usable);
        // No expected position is -1, so a placement without x or y fails the comparison.
        EXPECT_EQ((WindowRect{placement.x.value_or(-1), placement.y.value_or(-1), placement.width,
                              placement.height}),
                  c.expected)
            << c.usable.w << "x" << c.usable.h;
    }
}
