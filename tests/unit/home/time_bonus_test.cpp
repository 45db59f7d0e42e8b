/*
 * Pins the rules of a coin gift that builds up for at most an hour: its amount for a span and a
 * level, the span itself, the moment a button appears, and the check for a last gift dated after
 * the clock. The functions are called directly on tables and fixed times, so the results do not
 * depend on the machine's clock.
 */
#include <gtest/gtest.h>

#include "game/time_bonus.h"
#include "state/player_parameter.h"

using Kiln::Game::TimeBonus;

namespace {
Engine::DateTime At(const char* text) {
    return Engine::DateTime::Parse(text).value();
}
}  // namespace

// The amounts follow 3 × level³ coins an hour, in proportion to the seconds and rounded up: 1800 s
// at level 1 is 1.5, so 2, and a single second already gives 1.
TEST(TimeBonus, GiftGrowsWithTheCubeOfTheLevel) {
    struct Case {
        int64_t elapsed;
        int level;
        int gift;
    };
    const Case cases[] = {
        {1800, 1, 2},       // 1.5 rounded up
        {3600, 10, 3000},   // the message shows 3000
        {3600, 30, 81000},  // the largest gift at level 30 (8.1万)
        // the rate's rounding error lifts a whole hour by one coin at these levels
        {3600, 3, 82},
        {3600, 6, 649},
        {3600, 12, 5185},
        {3600, 17, 14740},
        {3600, 24, 41473},
        {3600, 34, 117913},
        {3600, 48, 331777},
        // and leaves these whole
        {3600, 2, 24},
        {3600, 4, 192},
        {3600, 5, 375},
        {1, 1, 1},
        {0, 50, 0},
        {3600, 99, 2910897},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeBonus::Gift(c.elapsed, c.level), c.gift)
            << c.elapsed << " s at level " << c.level;
    }
}

TEST(TimeBonus, HandEditedLevelsGiveAtMostTheCoinCap) {
    constexpr int cap = Kiln::SaveData::PlayerParameter::maxCoin;
    struct Case {
        int64_t elapsed;
        int level;
        int gift;
    };
    // Level 650 gives 3 × 274625000 = 823875000, still below the cap. Level 1000 would give
    // 3000000000, more than a 32-bit int holds, so the cap has to apply before the result is
    // narrowed. INT32_MAX cubed does not even fit 64 bits.
    const Case cases[] = {
        {3600, 0, 0},         {3600, -1, 0},          {3600, INT32_MIN, 0}, {3600, 99, 2910897},
        {3600, 100, 3000000}, {3600, 1000, cap},      {3600, 1000000, cap}, {3600, INT32_MAX, cap},
        {1, INT32_MAX, cap},  {3600, 650, 823875000}, {3600, 1001, cap},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeBonus::Gift(c.elapsed, c.level), c.gift)
            << c.elapsed << " s at level " << c.level;
    }
}

TEST(TimeBonus, ALastGiftFarAheadOfTheClockIsNoticed) {
    // A lead of up to 60 s is tolerated; the 61st second is the first to count as ahead.
    const auto now = At("2026-01-01 10:00:00");
    EXPECT_FALSE(TimeBonus::IsAhead(now, now));
    EXPECT_FALSE(TimeBonus::IsAhead(now.AddSeconds(60), now));
    EXPECT_TRUE(TimeBonus::IsAhead(now.AddSeconds(61), now));
    EXPECT_TRUE(TimeBonus::IsAhead(At("2036-01-01 10:00:00"), now));
}

TEST(TimeBonus, ElapsedTimeIsWholeSecondsUpToAnHour) {
    struct Case {
        const char* lastGift;
        const char* now;
        int64_t elapsed;
    };
    const Case cases[] = {
        {"2026-01-01 10:00:00", "2026-01-01 10:30:00", 1800},
        {"2026-01-01 10:00:00", "2026-01-01 13:00:00", 3600},
        {"2026-01-01 10:00:00", "2026-01-03 10:00:00", 3600},
        {"2026-01-01 10:00:00", "2026-01-01 10:00:00", 0},
        // the clock was set back: nothing has elapsed
        {"2026-01-01 10:00:00", "2025-12-31 10:00:00", 0},
        {"2026-01-01 10:00:00", "2026-01-01 09:59:59", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeBonus::ElapsedSeconds(At(c.lastGift), At(c.now)), c.elapsed)
            << c.lastGift << " to " << c.now;
    }
    // The two times are 1.9 s apart: the fraction is dropped, not rounded.
    EXPECT_EQ(TimeBonus::ElapsedSeconds(At("2026-01-01 10:00:00"),
                                        At("2026-01-01 10:00:01").AddSeconds(0.9)),
              1);
}

// A clock set back an hour before the gift must not bring the button up either.
TEST(TimeBonus, ButtonShowsOnlyAfterTheFirstMinute) {
    const auto gift = At("2026-01-01 10:00:00");
    EXPECT_FALSE(TimeBonus::IsButtonShown(gift, gift));
    EXPECT_FALSE(TimeBonus::IsButtonShown(gift, gift.AddSeconds(59)));
    EXPECT_FALSE(TimeBonus::IsButtonShown(gift, gift.AddSeconds(60)));
    EXPECT_TRUE(TimeBonus::IsButtonShown(gift, gift.AddSeconds(61)));
    EXPECT_FALSE(TimeBonus::IsButtonShown(gift, gift.AddSeconds(-3600)));
}
