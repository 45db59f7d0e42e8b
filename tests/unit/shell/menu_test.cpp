// The header's menu button, the menu's diary entry and its handlers.

#include "screens/shell/menu.h"
#include "screens/screen_ids.h"
#include "shell_fixture.h"
#include "support/screen_test.h"

namespace Testing {
namespace {

using Kiln::Controllers::Main::Menu;
namespace Screens = Kiln::Controllers::Main::Screens;

// Each test starts on the plain ShellPage, the page expected again once a menu, a dialog or a
// pushed page has closed. OpenMenu returns null while no menu is open, which is how the tests tell
// whether it closed.
class MenuTest : public ShellTest {
protected:
    void SetUp() override { ReachPlainPage(); }
    bool TapMenuButton() { return TapButtonBoundTo(runner, "OnClickMenu"); }
    static Menu* OpenMenu() { return Engine::World::Current().FindAny<Menu>(); }
};

// The tap itself succeeds in both halves, so the button is there and can be hit; only the tutorial
// flag decides whether a menu follows.
TEST_F(MenuTest, TheMenuButtonDoesNothingDuringTheTutorial) {
    Player().IsTutorialDone(false);
    ASSERT_TRUE(TapMenuButton());
    // Half a second gives a menu that opens late the time to show up. The second half has no such
    // wait, because there the menu must exist right after the tap.
    runner.RunFor(0.5);
    EXPECT_EQ(OpenMenu(), nullptr);

    Player().IsTutorialDone(true);
    ASSERT_TRUE(TapMenuButton());
    EXPECT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(OpenMenu()->ParentController(), Shell()) << "opened over the shell";
}

// Levels 48 and 49 sit on either side of the threshold; 1 and 99 check the far ends.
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
        // The entry's state is read after one frame, so a menu that showed the wrong entry for
        // longer would fail.
        runner.RunFrames(1);
        EXPECT_EQ(Bound(*menu, "_diary")->ActiveSelf(), c.diary) << "level " << c.level;
        menu->OnClickClose();
        // Closing takes some frames. Without the wait, the next round could find this menu instead
        // of its own.
        runner.RunFor(0.5);
        ASSERT_EQ(OpenMenu(), nullptr) << "the menu closes";
    }
}

// Pages and dialogs are checked differently: a page becomes the shell's current page and can be
// left with the back key, while a dialog lies above the page and has to be dismissed.
TEST_F(MenuTest, EachEntryOpensItsScreenAndClosesTheMenu) {
    // The numbers make separate classes, so two pages or two dialogs can stand in for different
    // screens at the same time.
    StandIn<Testing::StandInPage<0>>(Screens::Setting);
    StandIn<Testing::StandInDialog<0>>(Screens::HelpDialog);
    StandIn<Testing::StandInDialog<1>>(Screens::FAQ);
    StandIn<Testing::StandInPage<1>>(Screens::Diary);
    struct Entry {
        const Screens::Id& screen;
        void (Menu::*handler)();
        bool page;
    };
    Player().IsTutorialDone(true);
    for (const Entry entry : {Entry{Screens::Setting, &Menu::OnClickSetting, true},
                              Entry{Screens::HelpDialog, &Menu::OnClickHelp, false},
                              Entry{Screens::FAQ, &Menu::OnClickFAQ, false},
                              Entry{Screens::Diary, &Menu::OnClickDiary, true}}) {
        SCOPED_TRACE(entry.screen.name);
        Shell()->OnClickMenu();
        ASSERT_NE(OpenMenu(), nullptr);
        (OpenMenu()->*entry.handler)();
        runner.RunFor(0.5);
        EXPECT_EQ(OpenMenu(), nullptr);
        if (entry.page) {
            EXPECT_EQ(CurrentPageName(), entry.screen.name);
            PressBack();
            runner.RunFor(0.5);
            EXPECT_EQ(CurrentPageName(), "ShellPage") << "with history";
        } else {
            // The menu was checked to be gone just above, so the dialog found here is the one the
            // entry opened.
            auto* dialog = Engine::World::Current().FindAny<ModalViewController>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(Testing::ShortName(*dialog), entry.screen.name);
            // Clears the screen for the next entry, which would otherwise open its menu under or
            // over this dialog.
            dialog->Dismiss();
            runner.RunFor(0.5);
        }
    }
}

// The page and the dialog fail on different paths with different messages, but both must leave the
// shell as it was: the menu closed, the page kept, no load pending and the menu button working.
TEST_F(MenuTest, AnEntryWhoseScreenCannotLoadClosesTheMenuAndLeavesThePage) {
    // Classes without a layout stand for any screen that cannot load.
    StandIn<Testing::StandInPage<0>>(Screens::Setting, "Prefabs/Test/Nowhere");
    StandIn<Testing::StandInDialog<0>>(Screens::HelpDialog, "Prefabs/Test/Nowhere");
    struct Entry {
        void (Menu::*handler)();
        const char* logged;
    };
    Player().IsTutorialDone(true);
    for (const Entry entry : {Entry{&Menu::OnClickSetting, "ロードに失敗しました"},
                              Entry{&Menu::OnClickHelp, "cannot load modal view controller"}}) {
        SCOPED_TRACE(entry.logged);
        // Emptied each round, so the message found later belongs to this entry.
        log.Clear();
        Shell()->OnClickMenu();
        ASSERT_NE(OpenMenu(), nullptr);
        (OpenMenu()->*entry.handler)();
        runner.RunFor(0.5);
        EXPECT_EQ(OpenMenu(), nullptr);
        EXPECT_TRUE(log.Contains(entry.logged));
        EXPECT_EQ(CurrentPageName(), "ShellPage") << "the page stays";
        EXPECT_FALSE(Shell()->IsLoadingPage());
        EXPECT_TRUE(TapButtonBoundTo(runner, "OnClickMenu")) << "the shell is usable";
        runner.RunFor(0.5);
        // The tap just above opened the menu again; it is dismissed so that the next round starts
        // without one.
        if (Menu* menu = OpenMenu())
            menu->Dismiss();
        runner.RunFor(0.5);
    }
}

// The first round pushes ShellPage onto the history and shows Setting. The second starts from
// Setting and must not push it again, so the history stays at one page and a single back press
// returns to ShellPage.
TEST_F(MenuTest, SettingsOpenAsAPageWithHistoryUnlessTheyAreAlreadyShown) {
    StandIn<Testing::StandInPage<0>>(Screens::Setting);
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

// One back press closes the menu alone; the page below must not react to the same press.
TEST_F(MenuTest, TheBackKeyClosesTheMenuAndLeavesThePage) {
    Player().IsTutorialDone(true);
    ASSERT_TRUE(TapMenuButton());
    ASSERT_NE(OpenMenu(), nullptr);
    PressBack();
    runner.RunFor(0.5);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(CurrentPageName(), "ShellPage");
}

}  // namespace
}  // namespace Testing
