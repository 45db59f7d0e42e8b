// What a player sees of the shell: captures of the splash, the title, the header over a page and
// the menu, drawn offscreen with the real fonts and pictures (left in the build's captures/
// for looking at), and every label of them fitting its box.

#include <filesystem>

#include "engine/backends/sdl/offscreen.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/label_fit.h"
#include "screens/shell/menu.h"
#include "shell_fixture.h"
#include "support/test_folders.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

class ShellLookTest : public ShellTest {
protected:
    ShellLookTest() : ShellTest(Engine::Sdl::CreateOffscreenRenderer({750, 1334})) {}

    void Capture(const std::string& name) {
        fs::create_directories(KilnTest::CapturesDir());
        const fs::path file = KilnTest::CapturesDir() / (name + ".png");
        ASSERT_NE(ui->Canvas(), nullptr);
        EXPECT_TRUE(ui->Canvas()->CaptureNow(file)) << name;
    }
    void ExpectLabelsFit(const std::string& where) {
        ASSERT_NE(ui->Canvas(), nullptr);
        EXPECT_EQ(Engine::LabelsThatDoNotFit(Engine::World::Current(), ui->Canvas()->Viewport()),
                  std::vector<std::string>{})
            << where;
    }
};

TEST_F(ShellLookTest, SplashTitleHeaderAndMenu) {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Splash", 2.0));
    runner.RunFor(0.9);
    Capture("splash");

    ASSERT_TRUE(RunUntilPage("Title", 5.0));
    runner.RunFor(0.3);
    Capture("title");
    ExpectLabelsFit("title");

    CurrentPage()->PresentViewController<ShellPage>({.canEscape = false});
    ASSERT_TRUE(RunUntilPage("ShellPage", 1.0));
    Player().IsTutorialDone(true);
    Player().Level(10);
    Player().TotalExperiencePoint(20000);
    Player().Coin(1234567);
    runner.RunFor(2.0);
    Capture("header");
    ExpectLabelsFit("header");

    // The longest figures the header can show.
    Player().Level(99);
    Player().TotalExperiencePoint(999999999999);
    Player().Coin(999999999);
    runner.RunFor(2.0);
    ExpectLabelsFit("header at the caps");

    Shell()->OnClickMenu();
    runner.RunFor(0.5);
    ASSERT_NE(Engine::World::Current().FindAny<Kiln::Controllers::Main::Menu>(), nullptr);
    Capture("menu");
    ExpectLabelsFit("menu");
}

}  // namespace
}  // namespace Testing
