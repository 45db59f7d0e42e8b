// The header's menu button, the menu's diary entry and its handlers.

#include "screens/shell/menu.h"
#include "screens/shell/main_controller_class.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Kiln::Controllers::Main::Menu;

// Stands in for the settings page, which another screen group builds, under its class name.
class SettingStandIn final : public Base {
public:
    static void Bind(Engine::ClassBuilder<SettingStandIn>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/SettingStandIn");
    }
};

class MenuTest : public ShellTest {
protected:
    void SetUp() override { ReachPlainPage(); }
    Engine::SceneObject& MenuButton() {
        return *Shell()->Owner().Find("Header/Wrapper/MenuButton");
    }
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
    struct Entry {
        const char* screen;
        void (Menu::*handler)();
    };
    Player().IsTutorialDone(true);
    for (const Entry entry :
         {Entry{"Setting", &Menu::OnClickSetting}, Entry{"HelpDialog", &Menu::OnClickHelp},
          Entry{"FAQ", &Menu::OnClickFAQ}, Entry{"Diary", &Menu::OnClickDiary}}) {
        if (Kiln::Controllers::Main::FindMainControllerClass(entry.screen))
            continue;  // built by now
        log.Clear();
        Shell()->OnClickMenu();
        ASSERT_NE(OpenMenu(), nullptr);
        (OpenMenu()->*entry.handler)();
        runner.RunFor(0.5);
        EXPECT_EQ(OpenMenu(), nullptr) << entry.screen;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no screen class")) << entry.screen;
        EXPECT_EQ(CurrentPageName(), "ShellPage") << entry.screen << ": the page stays";
        EXPECT_FALSE(Shell()->IsLoadingPage()) << entry.screen;
    }
}

TEST_F(MenuTest, SettingsOpenAsAPageWithHistoryUnlessTheyAreAlreadyShown) {
    if (!Engine::ClassRegistry::FindByName("Kiln.Controllers.Main.Setting")) {
        Engine::RegisterClass<SettingStandIn>("Kiln.Controllers.Main.Setting");
    }
    Player().IsTutorialDone(true);
    for (int round = 0; round < 2; ++round) {
        Shell()->OnClickMenu();
        ASSERT_NE(OpenMenu(), nullptr);
        OpenMenu()->OnClickSetting();
        runner.RunFor(0.5);
        EXPECT_EQ(OpenMenu(), nullptr) << "round " << round;
        EXPECT_EQ(CurrentPageName(), "Setting") << "round " << round;
        EXPECT_EQ(Shell()->nav->pages.size(), 1u)
            << "round " << round << ": only the page the menu was opened over";
    }
    PressBack();
    runner.RunFor(0.5);
    EXPECT_EQ(CurrentPageName(), "ShellPage");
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
