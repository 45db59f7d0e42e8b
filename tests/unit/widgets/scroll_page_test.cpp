// The pager's rules: where a page move lands, what it tells, how a drag snaps, and what the
// buttons, points and number show as pages come and go.

#include "engine/ui/ui_geometry.h"
#include "pager_fixture.h"

namespace KilnTest {
namespace {

using PagerTest = PagerFixture;

TEST_F(PagerTest, MovesAreClampedToThePagesThereAre) {
    struct Case {
        const char* what;
        int pages;
        int inactive;
        int move;
        int page;
        bool left;
        bool right;
        std::string number;
    };
    // With three pages, a move to 5 ends on index 2, so only the left button shows and the number
    // reads "3/3". Inactive pages are left out of both the index and the total.
    const Case cases[] = {
        {"past the last page", 3, 0, 5, 2, true, false, "3/3"},
        {"before the first page", 3, 0, -1, 0, false, true, "1/3"},
        {"inactive pages do not count", 2, 2, 5, 1, true, false, "2/2"},
        {"one page", 1, 0, 4, 0, false, false, "1/1"},
        {"no page stores the move unchanged", 0, 1, 3, 3, false, false, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pages = MakePager(c.pages, 0, c.inactive);
        // An immediate move, so the results can be read without running any frames.
        pages.MovePage(c.move, true, false);
        EXPECT_EQ(pages.Page(), c.page);
        EXPECT_EQ(LeftShown(), c.left);
        EXPECT_EQ(RightShown(), c.right);
        EXPECT_EQ(ShownNumber(), c.number);
        // Without pages, Page() keeps the 3 it was given, but there is no page the content could
        // line up with.
        if (c.pages > 0) {
            EXPECT_FLOAT_EQ(ContentX(), -PageStep * static_cast<float>(c.page));
        }
    }
}

TEST_F(PagerTest, TellsOfPageChangesAndOfFinishedAnimatedMoves) {
    struct Case {
        const char* what;
        int move;
        bool immediately;
        bool withoutNotification;
        float displacedBy;
        int willChange;
        int changed;
    };
    // The two events are independent. onWillChangePage tells that the page index changes, unless
    // the move is quiet; onChangedPage tells that an animation has finished. So an immediate move
    // gives 1 and 0, while sliding back to the same page from 150 units away gives 0 and 1.
    const Case cases[] = {
        {"animated to another page", 2, false, false, 0, 1, 1},
        {"immediate moves never finish an animation", 2, true, false, 0, 1, 0},
        {"quietly", 1, true, true, 0, 0, 0},
        {"to the page already shown", 0, false, false, 0, 0, 0},
        {"back to the page from a displaced content", 0, false, false, -150, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pages = MakePager(3);
        pages.Content()->Rect().anchoredPosition.Change(
            [&](Engine::Vector2& p) { p.x += c.displacedBy; });
        pages.MovePage(c.move, c.immediately, c.withoutNotification);
        // Longer than the half second an animated move takes, so a finished animation has been
        // counted by now.
        RunSeconds(0.6);
        EXPECT_EQ(willChange, c.willChange);
        EXPECT_EQ(changed, c.changed);
        EXPECT_NEAR(ContentX(), -PageStep * static_cast<float>(c.move), 0.5f);
    }
}

TEST_F(PagerTest, AnAnimatedMoveRestoresTheScrollViewsOwnSettings) {
    auto& pages = MakePager(3);
    // Set explicitly, so that finding it true at the end shows it was restored and not merely left
    // at its default.
    pages.ScrollView()->inertia = true;
    pages.MovePage(1, false, false);
    Frame();
    EXPECT_FALSE(pages.ScrollView()->inertia) << "nothing fights the move";
    EXPECT_EQ(pages.ScrollView()->movementType, Engine::ScrollRect::MovementType::Unrestricted);
    // With the single frame before it, about 0.32 seconds have passed and the move is still under
    // way; the second wait brings it to about 0.62, past the end.
    RunSeconds(0.3);
    EXPECT_EQ(changed, 0) << "a move from rest takes half a second";
    RunSeconds(0.3);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(pages.ScrollView()->inertia);
    EXPECT_EQ(pages.ScrollView()->movementType, Engine::ScrollRect::MovementType::Elastic);
}

TEST_F(PagerTest, LockedPagersGoBackToTheirPage) {
    auto& pages = MakePager(3, 1);
    pages.SetLocked(true);
    EXPECT_FALSE(pages.PrevButton()->Interactable());
    EXPECT_FALSE(pages.NextButton()->Interactable());
    // The layout shows the starting page where the content lies.
    const float home = ContentX();
    // Pulls the content 200 units off its place, so there is a distance to animate back over. The
    // resting position was read before this.
    pages.Content()->Rect().anchoredPosition.Change([](Engine::Vector2& p) { p.x -= 200; });
    pages.MovePage(2, false, false);
    RunSeconds(0.6);
    // The request for page 2 is turned into a return to page 1. The content had to slide, so one
    // finished move is told, but the index did not change and onWillChangePage stays silent.
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_NEAR(ContentX(), home, 0.5f);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(willChange, 0);
    pages.SetLocked(false);
    EXPECT_TRUE(pages.NextButton()->Interactable());
}

TEST_F(PagerTest, AReleasedDragSnapsToAPage) {
    struct Case {
        const char* what;
        float dx;
        int frames;
        int page;
    };
    // Pages are 620 apart, so the halfway point is 310. At about 250 units a second, a drag of 250
    // falls back, and at about 267 a drag of 400 goes on to page 1. The flicks cover only 150 but
    // move at 1125 a second, so their direction decides, within the pages there are.
    const Case cases[] = {
        {"a slow short drag falls back", -250, 60, 0},
        {"a slow long drag reaches the nearest page", -400, 90, 1},
        {"a flick goes on to the next page", -150, 8, 1},
        {"a flick backwards from the first page stays", 150, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pages = MakePager(3);
        Drag(c.dx, c.frames);
        // Leaves time both for the content to slow down and for the snap that follows.
        RunSeconds(0.8);
        EXPECT_FALSE(pages.IsSlipping());
        EXPECT_EQ(pages.Page(), c.page);
        EXPECT_NEAR(ContentX(), -PageStep * static_cast<float>(c.page), 0.5f);
        EXPECT_EQ(ShownNumber(), std::to_string(c.page + 1) + "/3");
    }
}

TEST_F(PagerTest, AFastReleaseWaitsUntilTheContentHasSlowedDown) {
    auto& pages = MakePager(4);
    // 300 units in 5 frames is 60 a frame, or 3600 a second.
    Drag(-300, 5);
    // A precondition of the test: unless the content is still faster than the threshold on
    // release, there is no waiting to observe.
    ASSERT_GE(std::abs(pages.ScrollView()->Velocity().x),
              Kiln::Utility::UI::ScrollPage::WillStoppingVelocity);
    EXPECT_TRUE(pages.IsSlipping()) << "still gliding";
    RunSeconds(1.5);
    EXPECT_FALSE(pages.IsSlipping());
    // The page it lands on depends on how far the content glides, so the position is compared with
    // the page the pager reports rather than with a fixed one.
    EXPECT_NEAR(ContentX(), -PageStep * static_cast<float>(pages.Page()), 0.5f);
    EXPECT_GE(pages.Page(), 1);
}

TEST_F(PagerTest, OnePageCannotBeDraggedAndShowsNoPoint) {
    auto& pages = MakePager(1);
    // With a single page the scroll view itself is switched off, which is why the drag below moves
    // nothing.
    EXPECT_FALSE(pages.ScrollView()->Enabled());
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(ShownNumber(), "1/1");
    Drag(-300, 30);
    RunSeconds(0.6);
    EXPECT_EQ(pages.Page(), 0);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
}

TEST_F(PagerTest, ResizeMeasuresPagesAddedAndRemoved) {
    auto& pages = MakePager(2);
    EXPECT_EQ(Points(), 2);
    // Leaves page 0 first, so that the later check shows Resize going back to it.
    pages.MovePage(1, true, false);
    AddPage();
    AddPage();
    pages.Resize();
    EXPECT_EQ(pages.PageSize(), 4);
    EXPECT_EQ(pages.Page(), 0);
    EXPECT_EQ(Points(), 4);
    EXPECT_EQ(ShownNumber(), "1/4");
    // Four pages and the three gaps between them: 4 * 600 + 3 * 20 = 2460.
    EXPECT_FLOAT_EQ(Engine::UiGeometry::Size(*pages.Content()).x, 4 * PageWidth + 3 * Spacing);
    pages.MoveLastPage(true);
    EXPECT_EQ(ShownNumber(), "4/4");
    EXPECT_FALSE(RightShown());

    // Switches off the two pages from the layout as well as the two added ones, leaving a pager
    // that has children but no page.
    for (size_t i = 0; i < pages.Content()->ChildCount(); ++i)
        pages.Content()->Child(i).SetActive(false);
    pages.Resize();
    EXPECT_EQ(pages.PageSize(), 0);
    EXPECT_EQ(ShownNumber(), "0/0");
    EXPECT_FALSE(LeftShown());
    EXPECT_FALSE(RightShown());
    // A drag without any page must neither fail nor move the index away from 0.
    Drag(-300, 10);
    RunSeconds(0.6);
    EXPECT_EQ(pages.Page(), 0);
}

TEST_F(PagerTest, ThePageButtonsTurnThePages) {
    auto& pages = MakePager(3);
    // The rectangle is given by a corner and a size, so half the size is added to reach a point
    // well inside the button.
    const auto centre = [](Engine::Button* button) {
        const auto rect = Engine::UiGeometry::WorldRect(button->Owner());
        return Engine::Vector2{rect.x + rect.w / 2, rect.y + rect.h / 2};
    };
    Tap(centre(pages.NextButton()));
    // Each move is allowed to finish before the next tap, so every turn starts from rest and is
    // told once, three in all.
    RunSeconds(0.6);
    EXPECT_EQ(pages.Page(), 1);
    Tap(centre(pages.NextButton()));
    RunSeconds(0.6);
    EXPECT_EQ(pages.Page(), 2);
    EXPECT_FALSE(RightShown());
    Tap(centre(pages.PrevButton()));
    RunSeconds(0.6);
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(changed, 3);
}

}  // namespace
}  // namespace KilnTest
