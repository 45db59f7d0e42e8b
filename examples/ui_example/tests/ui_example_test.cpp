// The example app played through headless, as a developer would try it: the simulated fetch,
// the card pager and a card's dialog closed by the back key, the tab to the units, a unit's
// edit page raised by taps and a long touch, the saved message on its sub-canvas, and back.

#include <gtest/gtest.h>

#include <string>

#include "card_list.h"
#include "engine/assets/resources.h"
#include "engine/context/app_context.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_systems.h"
#include "example_app.h"
#include "example_shell.h"
#include "framework/sub_canvas_controller_modal_style_wrapper.h"
#include "message_dialog.h"
#include "roster.h"
#include "unit_edit.h"
#include "unit_list.h"
#include "widgets/page_navi_number.h"

namespace {

using UIExample::ExampleShell;

// Starts the whole app for each test and drives it by pointer and back key on the runner's clock,
// so time passes only when a helper or the test runs frames.
class UiExampleTour : public ::testing::Test {
protected:
    // The UI gets no renderer, as the test reads objects and texts rather than pixels. The members
    // are all built before this body mounts the assets and starts the app.
    UiExampleTour() : ui(Engine::World::Current(), nullptr, true) {
        std::string error;
        EXPECT_TRUE(UIExample::ExampleApp::Mount(std::filesystem::path(KILN_TEST_ASSETS_DIR),
                                                 KILN_EXAMPLE_ASSETS_DIR, error))
            << error;
        UIExample::ExampleApp::Start();
    }
    ~UiExampleTour() override {
        // This body runs before the members are destroyed, so the app stops while the UI, the
        // runner and the context still exist. The assets are unmounted after that, leaving no
        // mounts for a later test.
        UIExample::ExampleApp::Stop();
        Engine::Resources::UnmountAll();
    }

    template <class T>
    T* Find() {
        // Gives the first object found, or null; the null is how the tests check that a dialog has
        // closed.
        const auto all = Engine::World::Current().FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    ExampleShell* Shell() { return Find<ExampleShell>(); }
    // Null until the fetch ends and the first page is open, so OnPage gives null then too.
    Controller* Page() { return Shell() ? Shell()->CurrentPage() : nullptr; }
    // The object at that path under the current page, or under the shell ("Header/Tabs/Units").
    Engine::SceneObject* OnPage(std::string_view path) {
        return Page() ? Page()->Owner().Find(path) : nullptr;
    }
    Engine::SceneObject* OnShell(std::string_view path) {
        return Shell() ? Shell()->Owner().Find(path) : nullptr;
    }
    // Presses at the object's centre, holds for `seconds` and lets go.
    void Press(Engine::SceneObject* object, double seconds = 0) {
        // A fatal assertion returns from this helper only, so the test goes on after a missing
        // object, with the failure recorded.
        ASSERT_TRUE(object);
        const auto rect = Engine::UiGeometry::WorldRect(*object);
        const Engine::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        Engine::Input::Current().PointerPressed(centre);
        // One frame lets the UI take in the press before the hold is timed. With the default of 0
        // seconds this is a tap; the tests hold for 1.0 to get a long press.
        runner.RunFrames(1);
        runner.RunFor(seconds);
        Engine::Input::Current().PointerReleased(centre);
        runner.RunFrames(1);
        // Gives whatever the press set off, such as a page or a dialog opening, half a second to
        // settle before the test looks.
        runner.RunFor(0.5);
    }
    void Back() {
        Engine::Input::Current().BackPressed();
        runner.RunFor(0.5);
    }
    std::string Pager() {
        // Needs an open page, since the page is used without a check. The result reads as current
        // page over total, such as "2/3".
        auto* number = Page()->Owner().GetComponentInChildren<Kiln::Utility::UI::PageNaviNumber>();
        return number ? number->CurrentText() + "/" + number->TotalText() : "(no pager)";
    }
    std::string LevelShown() {
        auto* label = OnPage("Panel/Level");
        auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text.Get() : "(no level)";
    }

    // First: the runner's clock and the UI belong to it.
    Engine::AppContext context;
    // Members are destroyed in reverse order: the UI first, then the runner, and the context last.
    Engine::HeadlessRunner runner;
    Engine::UiSystems ui;
};

TEST_F(UiExampleTour, PlaysThroughEveryPiece) {
    // Half a second is well inside the 1.2 second fetch, so the notice must be showing and no page
    // open yet.
    runner.RunFor(0.5);
    ASSERT_TRUE(Shell());
    EXPECT_TRUE(Shell()->IsFetching()) << "the first page waits for the simulated fetch";
    EXPECT_TRUE(Shell()->Owner().Find("FetchingNotice")->ActiveSelf());
    EXPECT_EQ(Page(), nullptr);
    // Brings the clock to about 1.7 seconds, past the end of the fetch, so the first page has had
    // time to load.
    runner.RunFor(ExampleShell::FetchSeconds);
    ASSERT_TRUE(dynamic_cast<UIExample::CardList*>(Page()));
    EXPECT_FALSE(Shell()->Owner().Find("FetchingNotice")->ActiveSelf());
    runner.RunFor(0.5);
    EXPECT_EQ(Pager(), "1/3") << "seven cards, three to a page";

    Press(OnPage("Pager/PageRight"));
    EXPECT_EQ(Pager(), "2/3");
    Press(OnPage("Pager/PageLeft"));
    EXPECT_EQ(Pager(), "1/3");
    Press(OnPage("Pager/View/Content/RowPage/RowCell"));
    ASSERT_TRUE(Find<UIExample::MessageDialog>()) << "a tap on a card shows its text";
    // The back key goes to the dialog before the page below it, so the card list must still be the
    // current page afterwards.
    Back();
    EXPECT_FALSE(Find<UIExample::MessageDialog>()) << "the back key closes the dialog";
    EXPECT_TRUE(dynamic_cast<UIExample::CardList*>(Page())) << "and only the dialog";

    Press(OnShell("Header/Tabs/Units"));
    ASSERT_TRUE(dynamic_cast<UIExample::UnitList*>(Page()));
    // Held for a full second, so the row's onLongPress runs; the tap on the same row further down
    // takes the other path and opens the edit page.
    Press(OnPage("Pager/View/Content/RowPage/RowCell"), 1.0);
    ASSERT_TRUE(Find<UIExample::MessageDialog>()) << "a held press lists the unit's cards";
    EXPECT_TRUE(dynamic_cast<UIExample::UnitList*>(Page())) << "and opens no page";
    // Closes the dialog first, so the next press is made on the list alone.
    Back();

    Press(OnPage("Pager/View/Content/RowPage/RowCell"));
    ASSERT_TRUE(dynamic_cast<UIExample::UnitEdit*>(Page()));
    // The roster's first unit starts at level 12, and the row pressed is the first one found under
    // the pager.
    EXPECT_EQ(LevelShown(), "Lv.12");
    Press(OnPage("LevelUp"));
    EXPECT_EQ(LevelShown(), "Lv.13");
    // 13 plus LongTouchLevels is 23. A click sent as well on release would show 24.
    Press(OnPage("LevelUp"), 1.0);
    EXPECT_EQ(LevelShown(), "Lv.23") << "a long touch adds ten and no click";

    Press(OnPage("Save"));
    auto* saved = Find<UIExample::MessageDialog>();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Owner().GetComponentInParent<SubCanvasControllerModalStyleWrapper>())
        << "the saved message is on a canvas of its own";
    Back();
    // The first back closes only the message on its own canvas; the edit page must stay until the
    // second.
    EXPECT_FALSE(Find<UIExample::MessageDialog>());
    EXPECT_TRUE(dynamic_cast<UIExample::UnitEdit*>(Page()));

    Back();
    ASSERT_TRUE(dynamic_cast<UIExample::UnitList*>(Page())) << "back returns to the list";
    // Read from the roster rather than the screen: the level was changed there by the presses, so
    // it remains after the edit page has closed.
    EXPECT_EQ(UIExample::Roster::Current().FindUnit(0)->level, 23);
    Press(OnShell("Header/Tabs/Cards"));
    ASSERT_TRUE(dynamic_cast<UIExample::CardList*>(Page()));
    // The tab switch replaced the unit list and cleared the history, so back has nowhere to go and
    // the card list stays.
    Back();
    EXPECT_TRUE(dynamic_cast<UIExample::CardList*>(Page())) << "a tab's page has no history";
}

}  // namespace
