/*
 * Checks how presses, moves and releases travel through the event system to buttons, drag handlers
 * and the selection. Each test builds canvases with the fixture, sends pointer input at fixed
 * points and then reads click counters, recorded drags or the selected object. The cases cover
 * what may stand between pointer and button: covers, canvas groups and disabled raycasters. They
 * also cover when a press turns into a drag and so stops being a click.
 */
#include "engine/ui/event_system.h"

#include <functional>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

class EventSystemTest : public KilnTest::UiFixture {};

// Records the drag events it gets.
class DragRecorder : public Engine::Component,
                     public Engine::BeginDragHandler,
                     public Engine::DragHandler,
                     public Engine::EndDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData&) override { ++begins; }
    void OnDrag(Engine::PointerEventData& event) override {
        ++drags;
        // Keeps only the newest velocity, so a test reads the value of the last move.
        lastVelocity = event.velocity;
    }
    void OnEndDrag(Engine::PointerEventData&) override { ++ends; }
    int begins = 0;
    int drags = 0;
    int ends = 0;
    Vector2 lastVelocity;
};

TEST_F(EventSystemTest, CoversRaycastersAndGroupsDecideWhatATapReaches) {
    struct Case {
        const char* what;
        // Runs after page and cover are built and before the tap, so a case changes just what it
        // is about.
        std::function<void(SceneObject& page, SceneObject& cover)> arrange;
        int pageClicks;
    };
    const Case cases[] = {
        {"nothing over the button",
         [](SceneObject&, SceneObject& cover) { cover.SetActive(false); }, 1},
        {"a cover on a deeper canvas takes the tap", [](SceneObject&, SceneObject&) {}, 0},
        {"a cover that is no hit target lets it through",
         [](SceneObject&, SceneObject& cover) {
             // Child 0 is the Dim box, whose image fills the screen and is all that the cover has
             // to hit.
             cover.Child(0).GetComponent<Engine::Image>()->raycastTarget = false;
         },
         1},
        {"a cover whose group does not block lets it through",
         [](SceneObject&, SceneObject& cover) {
             cover.AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
         },
         1},
        {"a frozen page takes nothing",
         [](SceneObject& page, SceneObject& cover) {
             cover.SetActive(false);
             page.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
         },
         0},
        {"a non-interactable group keeps the button from clicking",
         [](SceneObject& page, SceneObject& cover) {
             cover.SetActive(false);
             page.AddComponent<Engine::CanvasGroup>().interactable = false;
         },
         0},
    };
    for (const Case& c : cases) {
        // Starts from an empty world, so that no cover of an earlier case can take this tap.
        world.Reset();
        int clicks = 0;
        SceneObject& page = MakeCanvas("Page");
        MakeButton(page, "Button", 100, 100, 200, 80, clicks);
        // With no change from the case, this canvas lies above the page and its image catches the
        // tap.
        SceneObject& cover = MakeCanvas("Cover", 12);
        Box(cover, "Dim", 0, 0, 750, 1334).AddComponent<Engine::Image>();
        c.arrange(page, cover);
        // The button spans 100 to 300 across and 100 to 180 in height, so the point is inside it.
        Tap({150, 140});
        EXPECT_EQ(clicks, c.pageClicks) << c.what;
    }
}

TEST_F(EventSystemTest, ADialogWithItsOwnRaycasterStaysUsableOverAFrozenPage) {
    int pageClicks = 0, dialogClicks = 0;
    SceneObject& page = MakeCanvas("Page");
    MakeButton(page, "PageButton", 0, 0, 750, 600, pageClicks);
    SceneObject& dialog = Box(page, "Dialog", 0, 700, 750, 600);
    // A raycaster of its own keeps the dialog reachable when the page's is switched off, although
    // the dialog is a child of the page.
    dialog.AddComponent<Engine::GraphicRaycaster>();
    MakeButton(dialog, "Ok", 100, 100, 200, 80, dialogClicks);
    page.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);

    Tap({300, 300});
    // Ok lies at 100, 100 inside the dialog, which starts at y 700, so it spans y 800 to 880 and
    // 840 hits it.
    Tap({150, 840});
    EXPECT_EQ(pageClicks, 0);
    EXPECT_EQ(dialogClicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButtonAndNoDrag) {
    struct Case {
        const char* what;
        bool listDrags;
        std::vector<Vector2> path;  // pressed at the first point, released at the last
        int clicks;
        int drags;
    };
    // Moving 4 and 3 units is a distance of 5 and stays a tap. The last path gets 60 units away
    // and becomes a drag, and coming back to the starting point does not turn it into a click
    // again. Without a drag handler the same kind of detour still clicks, since only the objects
    // under press and release count.
    const Case cases[] = {
        {"tap", true, {{150, 140}}, 1, 0},
        {"small wobble is still a tap", true, {{150, 140}, {154, 143}, {150, 140}}, 1, 0},
        {"released on the other button", false, {{150, 140}, {450, 140}}, 0, 0},
        {"pressed beside, released on it", false, {{450, 140}, {150, 140}}, 0, 0},
        {"slid off and back without a drag handler still clicks",
         false,
         {{150, 140}, {450, 140}, {150, 140}},
         1,
         0},
        {"a drag of the list under the button is no click",
         true,
         {{150, 140}, {150, 160}, {150, 200}, {150, 140}},
         0,
         1},
    };
    for (const Case& c : cases) {
        world.Reset();
        int clicks = 0, otherClicks = 0;
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& list = Box(canvas, "List", 0, 0, 750, 400);
        // Attached to no object, so its counts stay zero and the checks below work for lists
        // without a drag handler too.
        DragRecorder fallback;
        // The recorder sits on the list, not on the button, so a drag that starts on the button
        // has to find its handler on a parent.
        DragRecorder& recorder = c.listDrags ? list.AddComponent<DragRecorder>() : fallback;
        MakeButton(list, "Button", 100, 100, 200, 80, clicks);
        MakeButton(list, "Other", 400, 100, 200, 80, otherClicks);

        // A path with one point is pressed and released in the same place, with no move between.
        Press(c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i)
            MoveTo(c.path[i]);
        Release(c.path.back());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(recorder.begins, c.drags) << c.what;
        // A drag that began must also end, exactly once.
        EXPECT_EQ(recorder.ends, c.drags) << c.what;
    }
}

TEST_F(EventSystemTest, DragVelocityFollowsThePointer) {
    SceneObject& canvas = MakeCanvas("Canvas");
    auto& recorder = Box(canvas, "Area", 0, 0, 750, 1334).AddComponent<DragRecorder>();
    // The image gives the press something to hit; the recorder alone draws nothing.
    canvas.Child(0).AddComponent<Engine::Image>();
    Press({100, 600});
    // 10 units a frame at 60 frames a second: 600 units a second once smoothed in.
    for (int i = 1; i <= 12; ++i)
        MoveTo({100.0f + 10.0f * static_cast<float>(i), 600});
    EXPECT_EQ(recorder.begins, 1);
    EXPECT_NEAR(recorder.lastVelocity.x, 600, 1);
    EXPECT_NEAR(recorder.lastVelocity.y, 0, 1e-3);
    // Released where the twelfth move ended, 100 + 12 * 10 = 220, so the release adds no movement.
    Release({220, 600});
    EXPECT_EQ(recorder.ends, 1);
}

TEST_F(EventSystemTest, PressingAButtonSelectsItAndPressingNothingClearsTheSelection) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas("Canvas");
    auto& button = MakeButton(canvas, "Button", 100, 100, 200, 80, clicks);
    auto& events = Engine::EventSystem::Current();
    Press({150, 140});
    EXPECT_EQ(events.SelectedObject(), &button.Owner());
    EXPECT_EQ(button.CurrentState(), Engine::Selectable::State::Pressed);
    Release({150, 140});
    // Letting go ends the press but keeps the selection.
    EXPECT_EQ(events.SelectedObject(), &button.Owner());
    // Nothing lies at this point, and pressing there clears the selection.
    Tap({600, 1000});
    EXPECT_EQ(events.SelectedObject(), nullptr);
    // A button that is not interactable is neither selected nor clicked, so the count stays at the
    // 1 from the first press and release.
    button.SetInteractable(false);
    Tap({150, 140});
    EXPECT_EQ(events.SelectedObject(), nullptr);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
