// The rules of the broadcast screens that hold without a screen: the clock's text, the chapter
// OK leads to, and the desktop ad service around its clip.

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/ad_service_desktop.h"
#include "screens/broadcast/broadcast_result.h"
#include "screens/broadcast/remaining_time.h"

namespace {

using Engine::Platform::ShowResult;
using Kiln::Entities::Forms::MainForm;

// Whole hours are dropped: 3900 seconds are 65 minutes and show as 05:00, and 86399 shows as
// 59:59. Fractions are cut, not rounded, so 599.9 gives 09:59, and a time already past shows as
// zero.
TEST(RemainingTimeText, ShowsTheMinutesWithinTheHourAndWholeSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {600, "10:00"},  {599.9, "09:59"}, {59.5, "00:59"}, {3900, "05:00"},  {3930, "05:30"},
        {3600, "00:00"}, {0, "00:00"},     {-42, "00:00"},  {86399, "59:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kiln::Views::RemainingTime::Text(c.seconds), c.text) << c.seconds;
}

std::shared_ptr<const MainForm> Chapter(int id, int level) {
    auto chapter = std::make_shared<MainForm>();
    chapter->id = id;
    chapter->Level = level;
    return chapter;
}

// The result is compared by pointer, so the tie between chapters 5 and 6 at level 15 shows which
// one was picked: the first in the list. An empty list gives null.
TEST(NewestChapter, IsTheHighestLevelAndTheFirstOfATie) {
    using Kiln::Controllers::Main::BroadcastResult;
    const auto ten = Chapter(4, 10);
    const auto fifteen = Chapter(5, 15);
    const auto otherFifteen = Chapter(6, 15);
    EXPECT_EQ(BroadcastResult::NewestChapter({ten, fifteen}), fifteen);
    EXPECT_EQ(BroadcastResult::NewestChapter({fifteen, ten}), fifteen);
    EXPECT_EQ(BroadcastResult::NewestChapter({ten, fifteen, otherFifteen}), fifteen);
    EXPECT_EQ(BroadcastResult::NewestChapter({}), nullptr);
}

// A clip that answers when the test says so.
class HeldClip final : public Engine::Platform::RewardedClip {
public:
    // Copies the flag as it is at this moment, so a test that wants a failed load must clear it
    // before the service prepares the clip.
    void Prepare() override { prepared = loads; }
    bool IsReady() const override { return prepared; }
    // Only stores the callback, so the video stays open until the test calls it. A second Play
    // would replace the first callback.
    void Play(std::function<void(ShowResult)> done) override { pending = std::move(done); }

    bool loads = true;
    bool prepared = false;
    std::function<void(ShowResult)> pending;
};

TEST(DesktopAdService, IsReadyOnlyWithALoadedClipAndNeverGrantsWithoutOne) {
    Engine::LogCapture log;
    std::vector<ShowResult> results;
    auto record = [&results](ShowResult result) { results.push_back(result); };

    Engine::Platform::DesktopAdService bare;
    // Started but without a clip, so Show must answer at once with Failed, which earns nothing.
    bare.Initialize("game", false);
    EXPECT_FALSE(bare.IsReady("rewardedVideo"));
    bare.Show("rewardedVideo", record);
    EXPECT_EQ(results, std::vector{ShowResult::Failed}) << "no clip: no free reward";

    auto broken = std::make_shared<HeldClip>();
    broken->loads = false;
    Engine::Platform::DesktopAdService unloaded(broken);
    unloaded.Initialize("game", false);
    EXPECT_FALSE(unloaded.IsReady("rewardedVideo"));

    auto clip = std::make_shared<HeldClip>();
    Engine::Platform::DesktopAdService service(clip);
    // The clip would load, but nothing prepares it before Initialize.
    EXPECT_FALSE(service.IsReady("rewardedVideo")) << "not started";
    service.Initialize("game", false);
    EXPECT_TRUE(service.IsReady("rewardedVideo"));

    results.clear();
    service.Show("rewardedVideo", record);
    // The clip itself still says it is ready, so this refusal comes from the service, which
    // remembers the open video.
    EXPECT_FALSE(service.IsReady("rewardedVideo")) << "one video at a time";
    // Fails at once without reaching the clip, so the first callback is still the pending one and
    // later receives Skipped.
    service.Show("rewardedVideo", record);
    EXPECT_EQ(results, std::vector{ShowResult::Failed});
    clip->pending(ShowResult::Skipped);
    EXPECT_EQ(results, (std::vector{ShowResult::Failed, ShowResult::Skipped}));
    // Any result, even a skip, frees the service for the next video.
    EXPECT_TRUE(service.IsReady("rewardedVideo"));
    service.Show("rewardedVideo", record);
    clip->pending(ShowResult::Finished);
    EXPECT_EQ(results.back(), ShowResult::Finished);
    EXPECT_TRUE(log.Contains("cannot be shown"));
}

}  // namespace
