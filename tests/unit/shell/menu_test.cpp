// The header's menu button, the menu's diary entry and its handlers.

#include "screens/shell/menu.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Kiln::Controllers::Main::Menu;

class MenuTest : public ShellTest {
protected:
    void SetUp() override { ReachPlainPage(); }
    Engine::SceneObject& MenuButton() { return *Shell()->Owner().Find("Header/Wrapper/MenuButton"); }
    static Menu* OpenMenu() { return Engine::World::Current().FindAny<Menu>(); }
};

TEST_F(MenuTest, TheMenuButtonDoesNothingDuringTheTutorial) {
    Player().IsTutorialDone(false);
    TapOn(MenuButton());
    runner.RunFor(0.5);
    EXPECT_EQ(OpenMenu(), nullptr);

    Player().IsTutorialDone(true);
    TapOn(MenuButton());
    EXPECT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(OpenMenu()->ParentController(), Shell()) << "opened over the shell";
}

TEST_F(MenuTest, TheDiaryEntryAppearsFromLevel49WithinAFrame) {
    struct Case {
        int level;
        bool diary;
    };
    for (const Case c : {Case{1, false}, Case{48, false}, Case{49, true}, Case{99, true}}) {
        Player().IsTutorialDone(true);
        Player().Level(c.level);
        Shell()->OnClickMenu();
        Menu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        runner.RunFrames(1);
        EXPECT_EQ(menu->Owner().Find("Window/Diary")->ActiveSelf(), c.diary) << "level " << c.level;
        menu->OnClickClose();
        runner.RunFor(0.5);
        ASSERT_EQ(OpenMenu(), nullptr) << "the menu closes";
    }
}

TEST_F(MenuTest, EntriesToScreensNotInThisBuildCloseTheMenuAndLogTheFailure) {
    Player().IsTutorialDone(true);
    for (auto handler : {&Menu::OnClickSetting, &Menu::OnClickHelp, &Menu::OnClickFAQ, &Menu::OnClickDiary}) {
        log.Clear();
        Shell()->OnClickMenu();
        ASSERT_NE(OpenMenu(), nullptr);
        (OpenMenu()->*handler)();
        runner.RunFor(0.5);
        EXPECT_EQ(OpenMenu(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no screen class"));
        EXPECT_EQ(CurrentPageName(), "ShellPage") << "the page stays";
        EXPECT_FALSE(Shell()->IsLoadingPage());
    }
}

TEST_F(MenuTest, TheBackKeyClosesTheMenuAndLeavesThePage) {
    Player().IsTutorialDone(true);
    TapOn(MenuButton());
    ASSERT_NE(OpenMenu(), nullptr);
    PressBack();
    runner.RunFor(0.5);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(CurrentPageName(), "ShellPage");
}

}  // namespace
}  // namespace Testing
