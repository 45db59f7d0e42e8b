// The header's experience view: its texts and bar for the player's total, and the counting
// animation that moves from rank to rank.

#include <fmt/format.h>

#include "engine/di/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "master/main_form.h"
#include "master/rank_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/utility/convert_to_string_helper.h"
#include "screens/common/views/experience_point.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Kiln::Utility::ConvertToStringHelper;

// Begins each test on the plain page with the header shown and the experience view unlocked. The
// expected numbers are read from the master data through the helpers below, so the tests hold when
// the thresholds change.
class ExperiencePointTest : public ShellTest {
protected:
    void SetUp() override {
        ReachPlainPage();
        ASSERT_TRUE(Header()->IsShown()) << "the title shows the header again when it goes";
        ASSERT_TRUE(runner.RunUntil([this] { return !View().IsLocked(); }, 60));
    }
    // The header's one experience view.
    Kiln::Views::ExperiencePoint& View() {
        // Dereferenced without a check, so it needs a world in which the header already exists;
        // SetUp reaches that point before it calls this.
        return *Engine::World::Current().FindAny<Kiln::Views::ExperiencePoint>();
    }
    std::string Label() { return BoundText(View(), "_label"); }
    std::string Missing() { return BoundText(View(), "_text"); }
    float Fill() { return Bound<Engine::Image>(View(), "_experienceBar")->FillAmount(); }

    // The total stored in the rank record of that level. The tests use it both as the goal of a
    // rank and as the start of the next one.
    static int64_t Threshold(int level) {
        auto* manager = Engine::Container::App().Get<Kiln::Master::MasterManagerComponent>();
        return manager->Get<int32_t, Kiln::Entities::Forms::RankForm>(level)->TotalExperiencePoint;
    }
    static int ChapterLevel(int id) {
        auto* manager = Engine::Container::App().Get<Kiln::Master::MasterManagerComponent>();
        return manager->Get<int32_t, Kiln::Entities::Forms::MainForm>(id)->Level;
    }
    static std::string LabelFor(int64_t target) {
        return fmt::format("累計{}人まで",
                           ConvertToStringHelper::ConvertExperiencePointToString(target));
    }
};

TEST_F(ExperiencePointTest, ANewGameShowsTheFirstRankAndAnEmptyBar) {
    EXPECT_EQ(View().Rank(), 1);
    EXPECT_EQ(Header()->Rank(), "スライム級");
    EXPECT_EQ(Label(), LabelFor(Threshold(ChapterLevel(2))));
    // Nothing is collected yet, so the missing count is the whole threshold.
    EXPECT_EQ(Missing(), fmt::format("あと{}人", Threshold(ChapterLevel(2))));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(ExperiencePointTest, ATotalAcrossTwoRanksCountsUpRankByRankToTheExactTotal) {
    const int second = ChapterLevel(2);
    const int third = ChapterLevel(3);
    const int fourth = ChapterLevel(4);
    // A quarter of the way from the third threshold to the fourth. With thresholds of 100 and 200
    // this would be 125, leaving 75 missing and the bar at 0.25.
    const int64_t total = Threshold(third) + (Threshold(fourth) - Threshold(third)) / 4;
    // The level must be raised along with the total, because the rank follows the level alone.
    Player().Level(third);
    Player().TotalExperiencePoint(total);

    // Both lists start with what is shown before the first frame and grow only on a change, so
    // they end as the exact sequence of ranks passed, without repeats for the frames in between.
    std::vector<std::string> labels{Label()};
    std::vector<int> ranks{View().Rank()};
    float lastFill = Fill();
    bool fillRoseWithinARank = false;
    const std::string finalText = fmt::format(
        "あと{}人",
        ConvertToStringHelper::ConvertExperiencePointToString(Threshold(fourth) - total));
    // Ends as soon as the final missing count appears. An animation that never gets there stops
    // after 600 frames and fails the checks below.
    for (int frame = 0; frame < 600 && Missing() != finalText; ++frame) {
        runner.RunFrames(1);
        if (Label() != labels.back())
            labels.push_back(Label());
        if (View().Rank() != ranks.back())
            ranks.push_back(View().Rank());
        // Once true it stays true. A rise counts only while the bar is not full, so a bar that
        // jumps straight to 1 does not pass, and neither does its fall at the start of a new rank.
        fillRoseWithinARank = fillRoseWithinARank || (Fill() > lastFill && Fill() < 1);
        lastFill = Fill();
    }
    const std::vector<std::string> expectedLabels{
        LabelFor(Threshold(second)), LabelFor(Threshold(third)), LabelFor(Threshold(fourth))};
    EXPECT_EQ(labels, expectedLabels);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(fillRoseWithinARank) << "the bar counts up, not jumps";
    EXPECT_EQ(Missing(), finalText);
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    EXPECT_EQ(Header()->Rank(), "ゴースト級");
}

TEST_F(ExperiencePointTest, TheBarIsFullAtTheNextThresholdAndEmptyAtTheCurrentOne) {
    struct Case {
        int64_t total;
        float fill;
    };
    const int64_t next = Threshold(ChapterLevel(2));
    // Half the threshold gives half a bar, and one point short gives almost a full one: with a
    // threshold of 100 the totals 50 and 99 give 0.5 and 0.99. The second case counts on from
    // where the first one ended.
    for (const Case c : {Case{next / 2, 0.5f}, Case{next - 1, 1.0f - 1.0f / float(next)}}) {
        Player().TotalExperiencePoint(c.total);
        runner.RunFor(2.0);
        EXPECT_NEAR(Fill(), c.fill, 0.005f) << "total " << c.total;
    }
}

// A save whose total is already past the next rank's threshold (its level lags behind) shows
// nothing negative: 0 still missing and a full bar.
TEST_F(ExperiencePointTest, ATotalPastTheNextThresholdShowsNothingMissingAndAFullBar) {
    // The level stays at 1, so threshold minus total would be -2238673 and the fill would be above
    // 1. Both must be held at their limits.
    Player().TotalExperiencePoint(Threshold(ChapterLevel(2)) + 2238673);
    runner.RunFor(3.0);
    EXPECT_EQ(Missing(), "あと0人");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(View().Rank(), 1) << "the level decides the rank, not the total";
}

}  // namespace
}  // namespace Testing
