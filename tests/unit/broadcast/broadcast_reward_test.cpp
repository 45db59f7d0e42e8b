/*
 * Checks what a finished broadcast grants and what it changes in the player's data. The first
 * tests call the two formulas directly with a rank built on the spot; the later ones choose a
 * pair, build a BroadcastReward on the game and run Prepare and Apply, or AddExperiencePoint alone
 * for the level walk. Results are read both from the reward object and from the player, since
 * Apply writes to the shared game. Apply also clears the chosen pair, so a test that plays several
 * rounds has to choose and build anew each time.
 */
#include "game/broadcast_reward.h"

#include "broadcast_fixture.h"
#include "engine/log/log.h"
#include "game/broadcast_rules.h"
#include "services/push_notification_manager.h"

using Kiln::Game::BroadcastReward;

namespace {

// Only the level and the correction are set, as the formula tests pass the rank in themselves and
// never look one up.
Forms::RankForm Rank(int level, int correction) {
    Forms::RankForm rank;
    rank.id = level;
    rank.Correction = correction;
    return rank;
}

}  // namespace

TEST_F(BroadcastTest, ExperienceFollowsTheRankFormulaWithBankersRounding) {
    struct Case {
        int level;
        int correction;
        int64_t coefficient;
        int64_t expected;
    };
    // The correction divides: at level 10 a correction of 4 turns 1'055'339 into 263'835, about a
    // quarter. A zero coefficient gives 0, and a negative one mirrors the positive result, 59 and
    // -59.
    const Case cases[] = {
        {1, 1, 100, 59},       {1, 1, 1, 1}, {10, 1, 100, 1'055'339}, {2, 1, 100, 1'099},
        {10, 4, 100, 263'835}, {1, 1, 0, 0}, {1, 1, -100, -59},
    };
    BroadcastReward reward(Game(), Catalog());
    for (const auto& c : cases) {
        EXPECT_EQ(reward.CalculateExperiencePoint(c.coefficient, Rank(c.level, c.correction)),
                  c.expected)
            << "level " << c.level << " coefficient " << c.coefficient;
    }
}

TEST_F(BroadcastTest, ExperienceOutsideTheRangeIsADataErrorNotACrash) {
    BroadcastReward reward(Game(), Catalog());
    // Has to be in place before the calls below, since it counts the messages they log, one for
    // each of the two bad results.
    Engine::LogCapture capture;
    EXPECT_EQ(reward.CalculateExperiencePoint(100, Rank(1, 0)), 0);  // divides by zero
    EXPECT_EQ(reward.CalculateExperiencePoint(INT64_MAX, Rank(99, 1)), 0);
    EXPECT_EQ(capture.Count("out of range"), 2u);
}

TEST_F(BroadcastTest, CoinsSpreadAroundTheCoefficientAndRoundHalfToEven) {
    struct Case {
        int level;
        int coefficient;
        float spread;
        int expected;
    };
    // The results follow level * (coefficient + spread), with ties going to the even number. Level
    // 3 gives 3 * (10 + 0.5) = 31.5, which rounds up to 32, while level 1 gives 10.5, which rounds
    // down to 10. At level 2 a spread of -3 gives 2 * (1 - 3) = -4.
    const Case cases[] = {
        {3, 10, 0.5f, 32},                                        // 31.5
        {1, 10, 0.5f, 10},                                        // 10.5
        {1, 10, -3.0f, 7}, {1, 10, 3.0f, 13}, {2, 1, -3.0f, -4},  // not clamped at zero
    };
    BroadcastReward reward(Game(), Catalog());
    for (const auto& c : cases) {
        FixSpread(c.spread);
        EXPECT_EQ(reward.CalculateCoin(c.coefficient, Rank(c.level, 1)), c.expected)
            << "level " << c.level << " spread " << c.spread;
    }
    // Removing the fixed spread brings back the built-in one. Its draws vary, so only the bounds
    // are checked: at level 1 with coefficient 10, three either way gives 7 to 13.
    Kiln::Game::CoinSpread::Install(nullptr);
    for (int i = 0; i < 2000; ++i) {
        const int coin = reward.CalculateCoin(10, Rank(1, 1));
        ASSERT_GE(coin, 7);
        ASSERT_LE(coin, 13);
    }
}

TEST_F(BroadcastTest, FirstPairingUsesFirstCoefficientsAndIsRecordedOnce) {
    AddReward(1, 1, 200, 20, 100, 10, 2);
    Kiln::Services::PushNotificationManager notifications;
    struct Expect {
        int64_t experience;
        int coin;
        const char* text;
    };
    // The first result lifts level 1 to 2, so the second is computed at rank 2.
    const Expect rounds[] = {{118, 20, "まさに お手本的な収録！\n初めて見る組み合わせ！"},
                             {1099, 20, "まさに お手本的な収録！"}};
    for (const auto& round : rounds) {
        // Repeated in each round because Apply resets the choice to 0.
        Choose(1, 1);
        BroadcastReward reward(Game(), Catalog());
        reward.Prepare();
        std::string text = "before";
        reward.Apply(notifications, text);
        EXPECT_EQ(reward.GrantedExperiencePoint(), round.experience);
        EXPECT_EQ(reward.GrantedCoin(), round.coin);
        EXPECT_EQ(text, round.text);
    }
    // The second round adds no duplicate entry to either list.
    EXPECT_EQ(Player().BroadcastedCharacters(), std::vector<int>{1});
    EXPECT_EQ(Player().BroadcastedItems(), std::vector<int>{1});
    EXPECT_EQ(Player().Coin(), 20 + 20);
}

TEST_F(BroadcastTest, UnknownGradeKeepsTheTextButStillAddsTheFirstPairingLine) {
    // Grades 0 and 4 have no text of their own, so the caller's text must survive. The second
    // pairing still counts as new although item 1 was broadcast in the first round: character and
    // item are judged together.
    AddReward(1, 1, 1, 1, 1, 1, 0);
    AddReward(2, 1, 1, 1, 1, 1, 4);
    Kiln::Services::PushNotificationManager notifications;
    for (int character : {1, 2}) {
        Choose(character, 1);
        BroadcastReward reward(Game(), Catalog());
        std::string text = "前の文";
        reward.Apply(notifications, text);
        EXPECT_EQ(text, std::string("前の文") + BroadcastReward::FirstPairingLine);
    }
}

TEST_F(BroadcastTest, OneResultCanRaiseSeveralLevelsAndOpenTheirChapters) {
    // 59 * 6 = 354 experience from level 1: thresholds 100, 200, 300 crossed.
    AddReward(1, 1, 600, 0, 600, 0, 1);
    AddChapter(1, 1, 1);
    AddChapter(2, 2, 2);
    AddChapter(3, 3, 0);
    AddChapter(4, 4, 3);
    AddChapter(5, 5, 4);
    AddChapter(6, 4, 1);  // a chapter may bring a character again
    // Character 9 belongs to no chapter, which shows below whether the list is extended or
    // rebuilt.
    Player().Characters({1, 9});
    Choose(1, 1);
    BroadcastReward reward(Game(), Catalog());
    std::string text;
    Kiln::Services::PushNotificationManager notifications;
    reward.Apply(notifications, text);
    EXPECT_EQ(Player().TotalExperiencePoint(), 354);
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_TRUE(reward.IsLevelUp());
    EXPECT_EQ(reward.PreviousLevel(), 1);
    std::vector<int> opened;
    for (const auto& main : reward.MainForms())
        opened.push_back(main->id);
    // Chapter 1 belongs to the starting level and chapter 5 lies above the level reached, so
    // neither is reported as opened.
    EXPECT_EQ(opened, (std::vector<int>{2, 3, 4, 6}));
    // The list follows the chapters up to level 4 in catalog order. Chapter 3 has character 0 and
    // adds nobody, and chapter 6 adds character 1 a second time.
    EXPECT_EQ(Player().Characters(), (std::vector<int>{1, 2, 3, 1})) << "rebuilt, 9 dropped";
}

TEST_F(BroadcastTest, ReachingLevel49OpensTheDiariesOnlyOnTheWayUp) {
    struct Case {
        int startLevel;
        int64_t gain;
        int endLevel;
        bool opened;
    };
    // Reaching a threshold exactly is enough: 4'700 + 100 = 4'800 is level 49. From level 47,
    // 4'600 + 400 = 5'000 lands on 51, and passing 49 on the way counts as well. Starting at 49 or
    // above opens nothing.
    const Case cases[] = {{48, 100, 49, true},
                          {47, 400, 51, true},
                          {49, 100, 50, false},
                          {50, 100, 51, false},
                          {47, 50, 47, false}};
    for (const auto& c : cases) {
        // Each case needs a new game, or the level and experience of the one before would carry
        // over.
        SetUp();
        Player().Level(c.startLevel);
        // Puts the total exactly on the threshold of the starting level, so the gain alone decides
        // how far the walk goes.
        Player().TotalExperiencePoint((c.startLevel - 1) * 100);
        BroadcastReward reward(Game(), Catalog());
        reward.AddExperiencePoint(c.gain);
        EXPECT_EQ(Player().Level(), c.endLevel) << c.startLevel << " + " << c.gain;
        EXPECT_EQ(reward.IsCleared(), c.opened) << c.startLevel << " + " << c.gain;
    }
}

TEST_F(BroadcastTest, TheLevelWalkStopsAtTheTop) {
    ranks.clear();
    for (int level = 1; level <= 99; ++level)
        AddRank(level, 1, (level - 1) * 10);
    Player().Level(98);
    BroadcastReward reward(Game(), Catalog());
    reward.AddExperiencePoint(1'000'000);
    EXPECT_EQ(Player().Level(), 99);
    // Even if the data went on past the top level, the walk ends at 99.
    AddRank(100, 1, 0);
    // With a threshold of 0 these two ranks are passed by any total, so only the limit at 99 can
    // stop the walk.
    AddRank(101, 1, 0);
    BroadcastReward again(Game(), Catalog());
    again.AddExperiencePoint(1);
    EXPECT_EQ(Player().Level(), 99);
}

TEST_F(BroadcastTest, APairWithoutRewardGrantsNothingButStillEndsAndUnlocks) {
    // Item 2 takes 900 seconds with character 1, but no reward is added for the pair. The digest
    // is found on its own and does not depend on one.
    AddDigest(1, 1, 2, 900);
    Choose(1, 2);
    Game().BroadcastParameter().IsWaiting(true);
    BroadcastReward reward(Game(), Catalog());
    reward.Prepare();
    ASSERT_TRUE(reward.DigestForm());
    std::string text = "unchanged";
    Kiln::Services::PushNotificationManager notifications;
    reward.Apply(notifications, text);
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(Player().Digests(), std::vector<int>{1});
    // Without a reward the pair is not recorded as broadcast either.
    EXPECT_TRUE(Player().BroadcastedCharacters().empty());
    EXPECT_FALSE(Game().BroadcastParameter().IsWaiting());
    EXPECT_EQ(Game().BroadcastParameter().Character(), 0);
    EXPECT_TRUE(Game().Exists()) << "saved";
    EXPECT_EQ(plugin->calls.size(), 2u) << "cancels ids 1 and 2";
}

TEST_F(BroadcastTest, AMissingRankIsLoggedAndGrantsNothing) {
    AddReward(1, 1, 100, 10, 100, 10, 3);
    // The fixture's ranks end at 60. The pair does have a reward, so the missing rank alone is
    // what keeps coins and experience at 0.
    Player().Level(70);
    Choose(1, 1);
    BroadcastReward reward(Game(), Catalog());
    std::string text;
    Engine::LogCapture capture;
    Kiln::Services::PushNotificationManager notifications;
    reward.Apply(notifications, text);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no RankForm for level 70"));
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(Player().TotalExperiencePoint(), 0);
}

TEST_F(BroadcastTest, TheFirstDigestOfAPairDecidesWaitTimeAndUnlock) {
    using Kiln::Game::BroadcastRules;
    AddDigest(3, 1, 1, 1200);
    AddDigest(4, 1, 1, 1800);
    EXPECT_EQ(BroadcastRules::WaitTime(Catalog(), 1, 1), 1200);
    // A pair without a digest falls back to 600 seconds.
    EXPECT_EQ(BroadcastRules::WaitTime(Catalog(), 1, 2), 600);
    Choose(1, 1);
    BroadcastReward first(Game(), Catalog());
    first.Prepare();
    ASSERT_TRUE(first.DigestForm());
    EXPECT_EQ(first.DigestForm()->id, 3);
    // Once owned, the pair still waits as long, and unlocks nothing (not even the second one).
    Player().Digests({3});
    EXPECT_EQ(BroadcastRules::WaitTime(Catalog(), 1, 1), 1200);
    // Built after the digest became owned, as the first object has already made its choice.
    BroadcastReward second(Game(), Catalog());
    second.Prepare();
    EXPECT_FALSE(second.DigestForm());
}
