/*
 * Loads the reward, rank and digest records and turns on ad recording for each screen test, and
 * starts broadcasts from a game past the tutorial.
 */
#include "broadcast_screen_fixture.h"

#include "master/digest_form.h"
#include "master/rank_form.h"
#include "master/reward_form.h"

namespace BroadcastTesting {

BroadcastScreenTest::BroadcastScreenTest() {
    RecordAds();
    PreloadShipped<Kiln::Entities::Forms::RewardForm>();
    PreloadShipped<Kiln::Entities::Forms::RankForm>();
    PreloadShipped<Kiln::Entities::Forms::DigestForm>();
}

void BroadcastScreenTest::StartBroadcast(double seconds) {
    Player().IsTutorialDone(true);
    ScreenTest::StartBroadcast(1, seconds, seconds);
    // Saved last, so that the stored game includes the running broadcast.
    Kiln::SaveData::GameData::Instance().Save();
}

}  // namespace BroadcastTesting
