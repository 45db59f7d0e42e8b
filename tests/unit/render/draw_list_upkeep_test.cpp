// The kept draw list: a frame with no change collects no canvas and presents nothing; a change
// collects again exactly the canvas that draws it, presents, and agrees with a full collection
// (the checking mode is on and would log a miss).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_systems.h"
#include "offscreen_fixture.h"
#include "support/test_folders.h"

namespace {

using Engine::SceneObject;

// Draws a square of a size that no watched field holds, as a forgotten mark would leave it.
class UnwatchedSquare final : public Engine::Graphic {
public:
    // A plain float rather than a watched field, so writing to it marks nothing and the kept list
    // cannot know that it went stale.
    float side = 10;
    void Draw(Engine::DrawList& list, const Engine::GraphicContext& context) override {
        // The position comes from the placement and the size from `side`, so the drawn item
        // depends on a value the kept list does not follow.
        const Engine::RectF rect = context.placement.Rect();
        list.push_back({nullptr, {}, {rect.x, rect.y, side, side}, DrawnColor(), context.clip});
    }
};

class DrawListUpkeepTest : public KilnTest::OffscreenFixture {
protected:
    // The order matters: the base mounts the assets and empties the world, the UI then needs both,
    // and MakeScene loads a picture and runs a frame through that UI. If the output cannot be
    // made, the ASSERT returns before any scene is built.
    void SetUp() override {
        OffscreenFixture::SetUp();
        ASSERT_TRUE(StartCheckedUi({375, 667}));
        MakeScene();
    }

    // Two canvases: the first with a label, a picture and a faded panel with a child.
    void MakeScene() {
        // The table tests call MakeScene again for each case, so the last scene is dropped first
        // and every pointer below is set anew; one kept from before the call must not be used.
        world.Reset();
        SceneObject& first = MakeCanvas("First", 0);
        firstCanvas = first.GetComponent<Engine::Canvas>();
        label = &Place(first, "Label", 20, 600, 300, 40).AddComponent<Engine::Text>();
        label->text = "はじめ";
        icon = &Place(first, "Icon", 20, 400, 100, 100).AddComponent<Engine::Image>();
        icon->sprite = Engine::Pictures::Load("Images/UI/Result/ribbon");
        panel = &Place(first, "Panel", 0, 0, 375, 300);
        group = &panel->AddComponent<Engine::CanvasGroup>();
        group->alpha = 0.5f;
        child = &Place(*panel, "Child", 10, 10, 50, 50);
        child->AddComponent<Engine::Image>().color = Engine::Color{0, 0, 1, 1};

        SceneObject& second = MakeCanvas("Second", 1);
        secondCanvas = second.GetComponent<Engine::Canvas>();
        Place(second, "Cover", 200, 200, 80, 80).AddComponent<Engine::Image>();
        // The new scene is collected and presented here, so a test that reads its counters next
        // starts from a settled list.
        world.RunFrame();
    }

    // Both counters only make sense as differences: they carry on across MakeScene, so tests read
    // them before a change and compare afterwards.
    const Engine::CanvasDrawCache& Cache() const { return ui->Canvas()->DrawCache(); }
    uint64_t Presents() const { return ui->Canvas()->PresentCount(); }

public:
    // Public because the case lambdas reach these through a DrawListUpkeepTest reference. A test
    // body belongs to a derived class, which may not touch protected members of its base that way;
    // Place may stay protected because it is static.
    Engine::Canvas* firstCanvas = nullptr;
    Engine::Canvas* secondCanvas = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* icon = nullptr;
    SceneObject* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
    SceneObject* child = nullptr;
};

TEST_F(DrawListUpkeepTest, FramesWithoutChangeCollectNothingAndPresentNothing) {
    // Taken once, before the idle frames, so the two checks at the end cover those five frames and
    // the one after the repeated writes.
    const uint64_t rebuilds = Cache().RebuildCount();
    const uint64_t presents = Presents();
    for (int i = 0; i < 5; ++i)
        world.RunFrame();
    // Writing the value a field already holds is no change either.
    label->text = std::string("はじめ");
    // This and the next two lines repeat what MakeScene left behind: alpha 0.5, the corner at 10,
    // 10 and an active child.
    group->alpha = 0.5f;
    child->Rect().anchoredPosition = Engine::Vector2{10, 10};
    child->SetActive(true);
    world.RunFrame();
    EXPECT_EQ(Cache().RebuildCount(), rebuilds);
    EXPECT_EQ(Presents(), presents);
}

TEST_F(DrawListUpkeepTest, AChangeCollectsItsCanvasAloneAndPresents) {
    struct Case {
        const char* name;
        std::function<void(DrawListUpkeepTest&)> change;
    };
    const Case cases[] = {
        {"text", [](DrawListUpkeepTest& t) { t.label->text = "かわった"; }},
        {"sprite",
         [](DrawListUpkeepTest& t) {
             t.icon->sprite = Engine::Pictures::Load("Images/UI/Result/first_bonus");
         }},
        {"colour",
         [](DrawListUpkeepTest& t) {
             t.icon->color = Engine::Color{1, 0, 0, 1};
         }},
        {"fill",
         [](DrawListUpkeepTest& t) {
             // Two writes before a single frame: the type and the amount both change, yet the
             // canvas must be collected once, not once per write.
             t.icon->type = Engine::Image::Type::Filled;
             t.icon->SetFillAmount(0.5f);
         }},
        {"child hidden", [](DrawListUpkeepTest& t) { t.child->SetActive(false); }},
        {"child moved",
         [](DrawListUpkeepTest& t) {
             // Change edits the vector in place, here from x 10 to 40, and has to count as a
             // change just as an assignment does.
             t.child->Rect().anchoredPosition.Change([](Engine::Vector2& p) { p.x += 30; });
         }},
        {"child scaled",
         [](DrawListUpkeepTest& t) {
             t.child->Rect().localScale = Engine::Vector3{2, 2, 1};
         }},
        {"group faded", [](DrawListUpkeepTest& t) { t.group->alpha = 0.25f; }},
        {"group off", [](DrawListUpkeepTest& t) { t.group->SetEnabled(false); }},
        {"child destroyed", [](DrawListUpkeepTest& t) { t.child->Destroy(); }},
        {"child added",
         [](DrawListUpkeepTest& t) {
             Place(*t.panel, "New", 100, 10, 20, 20).AddComponent<Engine::Image>();
         }},
        {"children reordered", [](DrawListUpkeepTest& t) { t.panel->Child(0).SetSiblingIndex(1); }},
        {"image off", [](DrawListUpkeepTest& t) { t.icon->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh scene, so a destroyed or hidden child does not carry over
        // into the next one.
        MakeScene();
        // MakeScene gives the panel one child, which leaves no order to change. The added box
        // spans 5 to 65 on both axes and the first child 10 to 60, so they overlap and swapping
        // them alters pixels, which the present count below relies on.
        if (std::string(c.name) == "children reordered")
            Place(*panel, "Behind", 5, 5, 60, 60).AddComponent<Engine::Image>();
        // Collects the extra box before the counters are read; otherwise adding it and moving it
        // would fall into the same frame.
        world.RunFrame();
        const uint64_t first = Cache().RebuildCount(*firstCanvas);
        const uint64_t second = Cache().RebuildCount(*secondCanvas);
        const uint64_t presents = Presents();
        c.change(*this);
        world.RunFrame();
        // Exactly one more for the changed canvas and none for the other, so collecting everything
        // on each change would fail here even though the picture came out right.
        EXPECT_EQ(Cache().RebuildCount(*firstCanvas), first + 1);
        EXPECT_EQ(Cache().RebuildCount(*secondCanvas), second);
        EXPECT_EQ(Presents(), presents + 1);
    }
}

// The output is half the canvas's size: a canvas unit is half a pixel. A change that moves no
// pixel (a gauge creeping on, a colour within the same byte) is collected but draws nothing.
TEST_F(DrawListUpkeepTest, AChangeOfLessThanAPixelPresentsNothing) {
    struct Case {
        const char* name;
        std::function<void(DrawListUpkeepTest&)> change;
        bool presents;
    };
    const auto moveChild = [](float units) {
        // `units` is captured by value because the inner lambda runs long after moveChild has
        // returned. At half a pixel per unit, 0.4 units are 0.2 pixels and 4 units are 2 pixels.
        return [units](DrawListUpkeepTest& t) {
            t.child->Rect().anchoredPosition.Change([units](Engine::Vector2& p) { p.x += units; });
        };
    };
    const Case cases[] = {
        {"moved a fifth of a pixel", moveChild(0.4f), false},
        {"moved two pixels", moveChild(4), true},
        {"colour within its byte",
         [](DrawListUpkeepTest& t) {
             // 0.999 x 255 is 254.7, which rounds to the 255 of full opacity, while the 0.99 below
             // gives 252.45 and so another byte. Cutting the fraction off instead of rounding
             // would make this case present.
             t.icon->color = Engine::Color{1, 1, 1, 0.999f};
         },
         false},
        {"colour a byte off",
         [](DrawListUpkeepTest& t) {
             t.icon->color = Engine::Color{1, 1, 1, 0.99f};
         },
         true},
        {"a fill growing by a hundredth of a pixel",
         [](DrawListUpkeepTest& t) { t.icon->SetFillAmount(0.5001f); }, false},
        {"a fill growing by five pixels",
         [](DrawListUpkeepTest& t) { t.icon->SetFillAmount(0.6f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene();
        // Every case starts half filled, so the fill cases change the amount alone and not the
        // type as well. The icon is 100 units across: going from 0.5 to 0.6 adds 10 units, or 5
        // pixels.
        icon->type = Engine::Image::Type::Filled;
        icon->SetFillAmount(0.5f);
        world.RunFrame();
        const uint64_t rebuilds = Cache().RebuildCount(*firstCanvas);
        const uint64_t presents = Presents();
        c.change(*this);
        world.RunFrame();
        // The collection is expected in every case, the present only where pixels differ: whether
        // anything moved is known only once the new list exists.
        EXPECT_EQ(Cache().RebuildCount(*firstCanvas), rebuilds + 1);
        EXPECT_EQ(Presents(), presents + (c.presents ? 1 : 0));
    }
}

TEST_F(DrawListUpkeepTest, ANestedCanvasIsCollectedOnItsOwnButFollowsWhatHoldsIt) {
    SceneObject& nested = Place(*panel, "Nested", 100, 100, 100, 100);
    auto& canvas = nested.AddComponent<Engine::Canvas>();
    // With its own sorting, order 2 places it above the second canvas, which has order 1, although
    // it sits inside the first, which has order 0.
    canvas.overrideSorting = true;
    canvas.sortingOrder = 2;
    auto& inner = Place(nested, "Inner", 0, 0, 50, 50).AddComponent<Engine::Image>();
    world.RunFrame();

    const uint64_t outer = Cache().RebuildCount(*firstCanvas);
    const uint64_t own = Cache().RebuildCount(canvas);
    inner.color = Engine::Color{0, 1, 0, 1};
    world.RunFrame();
    // A change inside the nested canvas must not reach the outer one, although the panel that
    // holds it belongs there.
    EXPECT_EQ(Cache().RebuildCount(*firstCanvas), outer);
    EXPECT_EQ(Cache().RebuildCount(canvas), own + 1);

    // Moving what holds it moves it too; fading the group above it fades it.
    panel->Rect().anchoredPosition = Engine::Vector2{0, 40};
    world.RunFrame();
    EXPECT_EQ(Cache().RebuildCount(canvas), own + 2);
    // The group sits on the panel, outside the nested canvas, so the mark has to travel down
    // across the canvas border.
    group->alpha = 0.75f;
    world.RunFrame();
    EXPECT_EQ(Cache().RebuildCount(canvas), own + 3);
    // Its depth is its own: it draws above the second canvas.
    const Engine::DrawList& list = Cache().Current();
    // Stops the test on an empty list, where `size() - 1` would wrap round to a huge index.
    ASSERT_FALSE(list.empty());
    // The list runs from back to front, so its last entry belongs to the topmost canvas.
    EXPECT_EQ(Cache().CanvasAt(list.size() - 1), &canvas);
}

TEST_F(DrawListUpkeepTest, TheCheckingModeNamesTheCanvasOfAMissedChange) {
    auto& square = Place(*secondCanvas->Owner().Find("Cover"), "Square", 0, 0, 10, 10)
                       .AddComponent<UnwatchedSquare>();
    world.RunFrame();
    // Adding the square is an ordinary change that gets collected, so the kept list and the full
    // collection still agree.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "draw list missed"));
    // The kept list still holds a side of 10 while the full collection draws 20, and that
    // difference is what gets logged.
    square.side = 20;
    world.RunFrame();
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "draw list missed a change: canvas '/Second'"));
    // TearDown fails any checked test whose log holds "draw list missed", so the error provoked
    // here has to be cleared first.
    log.Clear();
}

TEST_F(DrawListUpkeepTest, ANewOutputSizeCollectsEveryCanvas) {
    const uint64_t first = Cache().RebuildCount(*firstCanvas);
    const uint64_t second = Cache().RebuildCount(*secondCanvas);
    std::filesystem::create_directories(KilnTest::CapturesDir());
    ui->Canvas()->CaptureNow(KilnTest::CapturesDir() / "draw_list_upkeep.png");
    // No frame runs between the two readings, so both canvases are collected by the capture
    // itself.
    EXPECT_EQ(Cache().RebuildCount(*firstCanvas), first + 1);
    EXPECT_EQ(Cache().RebuildCount(*secondCanvas), second + 1);
}

}  // namespace
