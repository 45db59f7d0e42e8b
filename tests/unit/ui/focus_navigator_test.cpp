#include "engine/ui/focus_navigator.h"

#include "ui_fixture.h"

namespace {

using Engine::RectF;
using Engine::Vector2;
using Engine::FocusGeometry::Nearest;
using Engine::FocusGeometry::ReadingOrder;
using Key = Engine::InputState::Key;

// Canvas units, y up: a row of three at the top, a wide button below them, one far off to the
// lower right.
const std::vector<RectF> kFocusScreen = {
    {0, 500, 100, 50},    // 0 top left
    {200, 500, 100, 50},  // 1 top middle
    {400, 500, 100, 50},  // 2 top right
    {0, 300, 500, 60},    // 3 wide, below the row
    {650, 0, 80, 80},     // 4 far lower right
};

TEST(FocusGeometry, ArrowsGoToTheNearestTargetAheadAndNeverSideways) {
    struct Case {
        size_t from;
        Vector2 direction;
        std::optional<size_t> expected;
    };
    const Case cases[] = {
        {0, {1, 0}, 1},
        {1, {1, 0}, 2},
        {2, {1, 0}, std::nullopt},  // the one far below is not "right" of it
        {1, {0, -1}, 3},            // straight down beats the nearer one diagonally
        {3, {0, 1}, 1},             // up from the wide one: the one above its middle
        {3, {1, 0}, 2},             // within 45 degrees
        {4, {0, 1}, 2},
        {4, {-1, 0}, 3},
        {3, {0, -1}, std::nullopt},  // the far one lies more than 45 degrees aside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nearest(kFocusScreen, c.from, c.direction), c.expected)
            << "from " << c.from << " towards " << c.direction.x << "," << c.direction.y;
    }
}

TEST(FocusGeometry, ReadingOrderIsRowsFromTheTopEachFromTheLeft) {
    // Given shuffled, and a row whose heights differ a little.
    const std::vector<RectF> shuffled = {
        kFocusScreen[4], kFocusScreen[2], kFocusScreen[3], {0, 495, 100, 70}, kFocusScreen[1]};
    EXPECT_EQ(ReadingOrder(shuffled), (std::vector<size_t>{3, 4, 1, 2, 0}));
}

class FocusNavigatorTest : public KilnTest::UiFixture {
protected:
    void Key(Engine::InputState::Key key) {
        input().KeyPressed(key);
        Frame();
    }
    Engine::FocusNavigator& navigator = Engine::FocusNavigator::Current();
};

TEST_F(FocusNavigatorTest, KeysMoveAndPressAndADialogTakesTheFocusAndGivesItBack) {
    auto& page = MakeCanvas("Page");
    int first = 0, second = 0, ok = 0;
    MakeButton(page, "First", 100, 1000, 200, 100, first);
    MakeButton(page, "Second", 400, 1000, 200, 100, second);
    Frame();
    EXPECT_FALSE(navigator.RingShown());

    // The first key only shows the ring, on the first control in reading order.
    Key(Key::Return);
    ASSERT_TRUE(navigator.RingShown());
    EXPECT_EQ(navigator.Focused()->Name(), "First");
    EXPECT_EQ(first, 0);
    Key(Key::Right);
    EXPECT_EQ(navigator.Focused()->Name(), "Second");
    Key(Key::Space);
    EXPECT_EQ(second, 1);
    Key(Key::Tab);
    EXPECT_EQ(navigator.Focused()->Name(), "First");  // round to the start
    Key(Key::BackTab);
    EXPECT_EQ(navigator.Focused()->Name(), "Second");

    // A dialog over the page: a cover that takes every tap, and its own button.
    auto& dialog = MakeCanvas("Dialog", 10);
    Box(dialog, "Cover", 0, 0, 750, 1334).AddComponent<Engine::Image>();
    MakeButton(dialog, "Ok", 275, 500, 200, 100, ok);
    Frame();
    EXPECT_EQ(navigator.Focused()->Name(), "Ok");
    Key(Key::Left);  // nothing else can be reached
    EXPECT_EQ(navigator.Focused()->Name(), "Ok");
    Key(Key::Return);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(first + second, 1);
    dialog.Destroy();
    Frame();
    Frame();
    EXPECT_EQ(navigator.Focused()->Name(), "Second");

    // The mouse hides the ring; the focus stays where it was for the next key.
    MoveTo({10, 10});
    EXPECT_FALSE(navigator.RingShown());
    Key(Key::Down);
    EXPECT_TRUE(navigator.RingShown());
    EXPECT_EQ(navigator.Focused()->Name(), "Second");
}

TEST_F(FocusNavigatorTest, AKeyTheFocusMovesWithIsNotSeenByOthers) {
    auto& page = MakeCanvas("Page");
    int clicks = 0;
    MakeButton(page, "Only", 100, 1000, 200, 100, clicks);
    Frame();
    input().KeyPressed(Key::Tab);
    input().KeyPressed(Key::Left);
    navigator.Process(world, input());
    EXPECT_FALSE(input().KeyWentDown(Key::Tab));
    EXPECT_FALSE(input().KeyWentDown(Key::Left));
    input().EndFrame();
    // Return on the focus is taken too: a page that reads on at any press must not also do so.
    input().KeyPressed(Key::Return);
    navigator.Process(world, input());
    EXPECT_FALSE(input().TapOrConfirmWentDown());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
