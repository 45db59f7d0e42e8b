// A control's look follows the canvas groups above it, also when they change after it started
// or when it moves under another group; it is looked at again only after such a change.

#include <functional>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace KilnTest {
namespace {

using State = Engine::Selectable::State;

class SelectableTest : public UiFixture {};

TEST_F(SelectableTest, TheLookFollowsTheCanvasGroupsAbove) {
    struct Case {
        const char* name;
        // Changes the world after the button's first frame; the groups start interactable.
        std::function<void(Engine::CanvasGroup& own, Engine::CanvasGroup& other,
                           Engine::SceneObject& button)>
            change;
        State expected;
    };
    const Case cases[] = {
        {"own group locked", [](auto& own, auto&, auto&) { own.interactable = false; },
         State::Disabled},
        {"locked group switched off",
         [](auto& own, auto&, auto&) {
             own.interactable = false;
             own.SetEnabled(false);
         },
         State::Normal},
        {"locked group destroyed",
         [](auto& own, auto&, auto&) {
             own.interactable = false;
             own.Destroy();
         },
         State::Normal},
        {"moved under a locked group",
         [](auto&, auto& other, auto& button) {
             other.interactable = false;
             button.SetParent(&other.Owner());
         },
         State::Disabled},
        {"only the other group locked",
         [](auto&, auto& other, auto&) { other.interactable = false; }, State::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Reset();
        Engine::SceneObject& root = MakeCanvas("Root");
        Engine::SceneObject& page = Box(root, "Page", 0, 0, 750, 600);
        auto& own = page.AddComponent<Engine::CanvasGroup>();
        Engine::SceneObject& aside = Box(root, "Aside", 0, 600, 750, 600);
        auto& other = aside.AddComponent<Engine::CanvasGroup>();
        int clicks = 0;
        Engine::Button& button = MakeButton(page, "Button", 10, 10, 100, 100, clicks);
        Frame();
        ASSERT_EQ(button.CurrentState(), State::Normal);
        c.change(own, other, button.Owner());
        Frame();
        EXPECT_EQ(button.CurrentState(), c.expected);
    }
}

}  // namespace
}  // namespace KilnTest
