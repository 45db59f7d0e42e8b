// Tabs and the long-touch button, read from layouts and driven through the event system.

#include <fmt/format.h>

#include "../ui/ui_fixture.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/ui/ui_geometry.h"
#include "widgets/long_touch_button.h"
#include "widgets/tab.h"
#include "widgets/widget_classes.h"

namespace KilnTest {
namespace {

using Kiln::Utility::UI::LongTouchButton;
using Kiln::Utility::UI::Tab;

class SmallWidgetsTest : public UiFixture {
protected:
    // The layouts below name widget classes, which must be known before Make instantiates them.
    void SetUp() override {
        UiFixture::SetUp();
        Kiln::Utility::UI::RegisterWidgetClasses();
    }
    // The root components are pasted right behind the raycaster entry, so a non-empty string must
    // begin with a comma. The children go between the brackets as they are and must not end with
    // one.
    Engine::SceneObject& Make(const std::string& rootComponents, const std::string& children) {
        const std::string text = fmt::format(R"({{"kind": "layout", "root": {{
            "name": "Screen", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            "components": [{{"class": "Engine.UI.Canvas"}}, {{"class": "Engine.UI.GraphicRaycaster"}}{}],
            "children": [{}]}}}})",
                                             rootComponents, children);
        const auto layout = Engine::ResourceType<Engine::Layout>::Parse(text, "widgets.json");
        EXPECT_TRUE(layout);
        return Engine::Instantiate(*layout);
    }
    static Engine::Vector2 Centre(const Engine::SceneObject& object) {
        const auto rect = Engine::UiGeometry::WorldRect(object);
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
};

// Three tabs; the layout shows the second panel. The third tab has a selected look.
class TabTest : public SmallWidgetsTest {
protected:
    // The argument is pasted in as a JSON array with one entry per tab. The tabs are 200 wide and
    // stand at -220, 0 and 220, which leaves gaps of 20, so a tap on one centre cannot hit a
    // neighbour.
    Tab& MakeTabs(const std::string& forceStartActive = "[false, false, false]") {
        std::string children;
        for (int i = 0; i < 3; ++i) {
            children += fmt::format(
                R"({{"name": "Tab{0}", "rect": {{"position": [{1}, 400], "size": [200, 80]}},
                    "components": [{{"class": "Engine.UI.Image"}}, {{"class": "Engine.UI.Button"}}]}},
                  {{"name": "Panel{0}", "active": {2}, "rect": {{"size": [600, 600]}}}},)",
                i, -220 + 220 * i, i == 1 ? "true" : "false");
        }
        // Closes the list, as each pass of the loop ends in a comma. The object takes the same
        // place as Tab2, which it stands in for while that tab is selected.
        children += R"({"name": "Selected2", "rect": {"position": [220, 400], "size": [200, 80]}})";
        Engine::SceneObject& screen =
            Make(fmt::format(R"(, {{"class": "Kiln.Utility.UI.Tab", "fields": {{
                "_tabs": ["Tab0", "Tab1", "Tab2"], "_contentBodies": ["Panel0", "Panel1", "Panel2"],
                "_selectedTabs": [null, null, "Selected2"], "_forceStartActive": {}}}}})",
                             forceStartActive),
                 children);
        // The tab sets up its starting selection in this frame, so tests see the result of it.
        Frame();
        return *screen.GetComponent<Tab>();
    }
    // The selected tab is the one whose button is not interactable, so false here means selected.
    static bool Selectable(const Tab& tab, size_t i) {
        return tab.tabContentsPairs[i].tab->Interactable();
    }
    static bool Shown(const Tab& tab, size_t i) {
        return tab.tabContentsPairs[i].contentBody->ActiveSelf();
    }
};

TEST_F(TabTest, TheTabOfThePanelTheLayoutShowsStartsSelected) {
    Tab& tab = MakeTabs();
    EXPECT_TRUE(Selectable(tab, 0));
    EXPECT_FALSE(Selectable(tab, 1));
    EXPECT_TRUE(Selectable(tab, 2));
    // The selected look stays hidden and the ordinary tab visible as long as another tab is
    // selected.
    EXPECT_FALSE(tab.tabContentsPairs[2].optionals.selectedTab->ActiveSelf());
    EXPECT_TRUE(tab.tabContentsPairs[2].tab->Owner().ActiveSelf());
}

TEST_F(TabTest, AForcedTabStartsSelectedAndShowsItsPanel) {
    // The layout still shows the second panel, so this also proves that a forced entry wins over
    // the panel that is active in the layout.
    Tab& tab = MakeTabs("[false, false, true]");
    EXPECT_FALSE(Selectable(tab, 2));
    EXPECT_TRUE(Shown(tab, 2));
    EXPECT_TRUE(tab.tabContentsPairs[2].optionals.selectedTab->ActiveSelf());
    EXPECT_FALSE(tab.tabContentsPairs[2].tab->Owner().ActiveSelf()) << "the look replaces it";
}

TEST_F(TabTest, ClickingATabShowsItsPanelAndTellsOfIt) {
    Tab& tab = MakeTabs();
    std::vector<Engine::Button*> told;
    tab.OnChanged = [&told](Engine::Button& button) { told.push_back(&button); };
    Tap(Centre(tab.tabContentsPairs[0].tab->Owner()));
    EXPECT_TRUE(Shown(tab, 0));
    EXPECT_FALSE(Shown(tab, 1));
    EXPECT_FALSE(Selectable(tab, 0));
    EXPECT_TRUE(Selectable(tab, 1));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], tab.tabContentsPairs[0].tab.Get());

    // Moves the selection on from the first tab, which checks that the panel opened by a click is
    // closed again by the next one.
    Tap(Centre(tab.tabContentsPairs[2].tab->Owner()));
    EXPECT_TRUE(Shown(tab, 2));
    EXPECT_FALSE(Shown(tab, 0));
    EXPECT_TRUE(tab.tabContentsPairs[2].optionals.selectedTab->ActiveSelf());
}

TEST_F(TabTest, SetActiveSelectsQuietlyAndRefusesAnIndexPastTheEnd) {
    Tab& tab = MakeTabs();
    int told = 0;
    tab.OnChanged = [&told](Engine::Button&) { ++told; };
    // Three tabs have indices 0 to 2, so 3 is the first one refused. The result is null and the
    // selection stays where the layout put it.
    EXPECT_EQ(tab.SetActive(3), nullptr);
    EXPECT_TRUE(Shown(tab, 1)) << "nothing changed";
    EXPECT_FALSE(Selectable(tab, 1));
    EXPECT_EQ(tab.SetActive(0), tab.tabContentsPairs[0].tab.Get());
    EXPECT_TRUE(Shown(tab, 0));
    EXPECT_FALSE(Shown(tab, 1));
    EXPECT_EQ(told, 0);
}

class LongTouchTest : public SmallWidgetsTest {
protected:
    LongTouchButton& MakeButton() {
        Engine::SceneObject& screen = Make("", R"({"name": "Button", "rect": {"size": [200, 100]},
                   "components": [{"class": "Engine.UI.Image"}, {"class": "Kiln.Utility.UI.LongTouchButton"}]})");
        Frame();
        auto& button = *screen.Find("Button")->GetComponent<LongTouchButton>();
        button.onClick.AddListener([this] { ++clicks; });
        button.onLongTouch.AddListener([this] { ++longTouches; });
        return button;
    }
    int clicks = 0;
    int longTouches = 0;
};

TEST_F(LongTouchTest, AHeldPressFiresOnceAndItsReleaseDoesNotClick) {
    struct Case {
        const char* what;
        double hold;
        bool dragOff;
        int longTouches;
        int clicks;
    };
    // The layout sets no delay, so the button's own default applies. The rows need it to be longer
    // than about 0.3 s and over by about 0.55 s. Holding for 2 s spans the delay several times and
    // would count more than one long touch if the button fired again.
    const Case cases[] = {
        {"held for the delay", 0.55, false, 1, 0},
        {"held much longer fires once", 2.0, false, 1, 0},
        {"released before the delay clicks", 0.3, false, 0, 1},
        {"dragged off before the delay", 0.3, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Reset();
        // One fixture object serves all rows, so the counters are cleared by hand along with the
        // world.
        clicks = longTouches = 0;
        LongTouchButton& button = MakeButton();
        const Engine::Vector2 at = Centre(button.Owner());
        Press(at);
        // The button is 200 wide and pressed at its centre, so 300 to the right is 200 past its
        // edge. The release must happen out there as well, or it could count as a click.
        if (c.dragOff)
            MoveTo({at.x + 300, at.y});
        for (double t = 0; t < c.hold; t += FrameTime)
            Frame();
        Release(c.dragOff ? Engine::Vector2{at.x + 300, at.y} : at);
        // Another second of frames, longer than the delay, so a long touch still pending after the
        // release would fire and be counted.
        for (int i = 0; i < 60; ++i)
            Frame();
        EXPECT_EQ(longTouches, c.longTouches);
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
}  // namespace KilnTest
