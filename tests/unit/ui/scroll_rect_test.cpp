/*
 * Checks scrolling by pointer and the lining up of children in a row. The scroll tests build one
 * list, drag it with simulated pointer moves and follow the content's y and velocity over the next
 * frames. The cases differ in what happens at the bounds and after letting go. The layout test
 * uses no pointer: it compares world rectangles after a frame and again after a direct rebuild.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::ScrollRect;

class ScrollRectTest : public KilnTest::UiFixture {
protected:
    // A viewport 400 high with 1200 of content whose top starts at the viewport's top.
    ScrollRect& MakeList() {
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& view = Box(canvas, "View", 0, 400, 750, 400);
        // The image makes the view a target for the press; without it the drag would not reach the
        // scroll rect.
        view.AddComponent<Engine::Image>();
        view.AddComponent<Engine::RectMask>();
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.horizontal = false;
        // Y grows upwards: -800 + 1200 = 400 puts the content's top at the view's top. At y 0 the
        // content's bottom meets the view's bottom, so the bounds are -800 and 0.
        scroll.content = &Box(view, "Content", 0, -800, 750, 1200);
        return scroll;
    }
    float ContentY(ScrollRect& scroll) { return scroll.content->Rect().anchoredPosition->y; }
    // Drags upwards by `distance` over ten frames and lets go.
    void Flick(float distance) {
        // The press lands inside the view, which spans y 400 to 800.
        Press({300, 500});
        for (int i = 1; i <= 10; ++i)
            MoveTo({300, 500 + distance * static_cast<float>(i) / 10});
        // The tenth move already reached this point, so letting go adds no distance.
        Release({300, 500 + distance});
    }
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
    struct Case {
        const char* what;
        ScrollRect::MovementType movement;
        bool inertia;
        float drag;
        float atRelease;  // content y right after letting go
        float settled;    // after five seconds
        bool glides;      // moved on after the release
    };
    using M = ScrollRect::MovementType;
    // The content starts at -800, so a drag of 300 gives -500, and inertia then carries it to the
    // bound at 0. Dragging by -300 would give -1100, which only the unrestricted list reaches. For
    // the elastic case, -1000 is not the expected value but the limit the content has to stay
    // above.
    const Case cases[] = {
        {"inertia glides on and stops in bounds", M::Clamped, true, 300, -500, 0, true},
        {"no inertia stops where released", M::Clamped, false, 200, -600, -600, false},
        {"clamped never leaves the bounds", M::Clamped, false, -300, -800, -800, false},
        {"elastic springs back", M::Elastic, false, -300, -1000, -800, true},
        {"unrestricted goes anywhere", M::Unrestricted, false, -300, -1100, -1100, false},
    };
    for (const Case& c : cases) {
        world.Reset();
        ScrollRect& scroll = MakeList();
        scroll.movementType = c.movement;
        scroll.inertia = c.inertia;
        Flick(c.drag);
        const float released = ContentY(scroll);
        if (c.movement == M::Elastic) {
            EXPECT_LT(released, -800) << c.what;  // rubber band: past the bound, less than dragged
            EXPECT_GT(released, c.atRelease) << c.what;
        } else {
            EXPECT_NEAR(released, c.atRelease, 25) << c.what;
        }
        // 300 frames at 60 a second are the five seconds allowed for settling.
        for (int i = 0; i < 300; ++i)
            Frame();
        EXPECT_NEAR(ContentY(scroll), c.settled, 1) << c.what;
        // Compares with the position at release, so a list that should stay put may not move by
        // more than 1.
        EXPECT_EQ(std::abs(ContentY(scroll) - released) > 1, c.glides) << c.what;
        EXPECT_FLOAT_EQ(scroll.Velocity().y, 0) << c.what;
    }
}

TEST_F(ScrollRectTest, VelocityIsMeasuredWhileDraggingAndStopMovementEndsIt) {
    ScrollRect& scroll = MakeList();
    // Without bounds nothing holds the content back, so the velocity shows the pointer's speed
    // alone.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    Press({300, 500});
    // 20 units a frame at 60 frames a second: 1200 units a second.
    for (int i = 1; i <= 30; ++i)
        MoveTo({300, 500 + 20.0f * static_cast<float>(i)});
    EXPECT_NEAR(scroll.Velocity().y, 1200, 60);
    EXPECT_FLOAT_EQ(scroll.Velocity().x, 0);
    Release({300, 1100});
    // Called before another frame runs, while the velocity measured in the drag could still move
    // the content.
    scroll.StopMovement();
    const float stopped = ContentY(scroll);
    Frame();
    EXPECT_FLOAT_EQ(ContentY(scroll), stopped);
}

TEST_F(ScrollRectTest, LayoutGroupsLineChildrenUpWithSpacing) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& row = Box(canvas, "Row", 0, 0, 700, 100);
    auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
    group.spacing = 20;
    // The first value is the left padding and the third the top one: A starts 10 from the row's
    // left edge and 5 below its top.
    group.padding = {10, 0, 5, 0};
    for (const char* name : {"A", "B", "C"})
        Box(row, name, 0, 0, 100, 50);
    row.Child(1).SetActive(false);
    Frame();
    const Engine::RectF rowRect = Engine::UiGeometry::WorldRect(row);
    const Engine::RectF a = Engine::UiGeometry::WorldRect(row.Child(0));
    const Engine::RectF c = Engine::UiGeometry::WorldRect(row.Child(2));
    EXPECT_FLOAT_EQ(a.x, rowRect.x + 10);
    EXPECT_FLOAT_EQ(c.x, a.x + 100 + 20);  // the inactive child takes no room
    EXPECT_FLOAT_EQ(a.y + a.h, rowRect.y + rowRect.h - 5);
    EXPECT_FLOAT_EQ(c.w, 100);

    // The row's 700 less 10 padding leaves 690. One gap of 20 between the two active children
    // leaves 670, so each gets 335.
    group.childControlWidth = group.childForceExpandWidth = true;
    group.Rebuild();
    EXPECT_FLOAT_EQ(Engine::UiGeometry::WorldRect(row.Child(0)).w, (690 - 20) / 2.0f);
}

}  // namespace
