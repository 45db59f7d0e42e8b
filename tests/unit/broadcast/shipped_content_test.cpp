// The broadcast rules on the shipped master data, preloaded through the master manager as the
// title screen does.

#include "broadcast_fixture.h"
#include "engine/assets/resources.h"
#include "game/broadcast_reward.h"
#include "game/broadcast_rules.h"
#include "master/character_form.h"
#include "master/master_manager.h"
#include "master/resource_manager.h"

using Kiln::Game::BroadcastCatalog;
using Kiln::Game::BroadcastReward;
using Kiln::Game::BroadcastRules;

namespace {

// Loads all records of one type into the master manager's cache. Loading advances only with
// Update, so the loop plays frames on the virtual clock, at most 1000 of them, about 16.7 seconds,
// and a load that never completes fails the test instead of hanging it.
template <class Record>
void PreloadAll(Kiln::Master::MasterManager& master, const Kiln::Databases::Database& database,
                Engine::VirtualClock& clock) {
    const auto& ids = database.Get<Record>()->Ids();
    // Copied into a vector, the form in which the ids are passed to Preload.
    auto all = master.Preload<int, Record>(std::vector<int>(ids.begin(), ids.end()));
    for (int frame = 0; frame < 1000 && !all->done; ++frame) {
        clock.Advance(1.0 / 60);
        master.Update();
    }
    // The ASSERT macros return without a value, so this helper has to stay void.
    ASSERT_TRUE(all->done);
}

}  // namespace

TEST_F(BroadcastTest, TheFirstBroadcastOfANewGameReachesLevelTwo) {
    // Without a built assets folder there is nothing to check, so the test is skipped, not failed.
    if (!Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR))
        GTEST_SKIP() << "no assets folder built";
    Kiln::Master::ResourceManager resources;
    Kiln::Master::MasterManager master(resources);
    const auto database = resources.LoadDatabase();
    ASSERT_TRUE(database);
    // All four record types have to be loaded before the catalog is put together from the cache.
    PreloadAll<Forms::DigestForm>(master, *database, *clock);
    PreloadAll<Forms::RewardForm>(master, *database, *clock);
    PreloadAll<Forms::MainForm>(master, *database, *clock);
    PreloadAll<Forms::RankForm>(master, *database, *clock);
    // Hides the fixture's hand-filled catalog of the same name for the rest of this test.
    const auto catalog = BroadcastCatalog::FromCache(master, *database);
    ASSERT_EQ(catalog.mains.size(), 18u);
    ASSERT_TRUE(catalog.rank(99));
    EXPECT_FALSE(catalog.rank(100)) << "no rank above the top level";

    // As after the tutorial: character 1 with the starting item 1.
    Player().Characters({1});
    Choose(1, 1);
    Kiln::Services::PushNotificationManager notifications;
    const int wait = BroadcastRules::WaitTime(catalog, 1, 1);
    BroadcastRules::Start(Game(), wait, notifications);
    // Moves the clock by exactly the wait, the first moment at which the broadcast is over.
    clock->AdvanceWallClock(wait);
    ASSERT_TRUE(BroadcastRules::IsOver(Game()));
    BroadcastReward reward(Game(), catalog);
    reward.Prepare();
    std::string text;
    reward.Apply(notifications, text);
    EXPECT_GT(reward.GrantedExperiencePoint(), 0);
    EXPECT_TRUE(reward.IsFirstPairing());
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_FALSE(Game().BroadcastParameter().IsWaiting());
    // Mounted folders are shared by the whole process, so the mount is taken back for later tests.
    Engine::Resources::UnmountAll();
}
