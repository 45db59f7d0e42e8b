/*
 * Checks the limits on level, coins and experience in PlayerParameter and the flags derived from
 * the level. Setters and Add methods stop at an upper cap, while FromJson accepts a stored value
 * beyond it, which is how the sum test reaches its starting points.
 */
#include "state/player_parameter.h"

#include <gtest/gtest.h>

using Kiln::SaveData::PlayerParameter;

TEST(PlayerParameter, SettersCapOnlyTheUpperSide) {
    struct Case {
        int64_t value;
        int level;
        int coin;
        int64_t experience;
    };
    const Case cases[] = {
        {150, 99, 150, 150},
        {99, 99, 99, 99},
        {-5, -5, -5, -5},
        {1'000'000'000, 99, 999'999'999, 1'000'000'000},
        {1'000'000'000'000, 99, 999'999'999, 999'999'999'999},
    };
    for (const auto& c : cases) {
        PlayerParameter player;
        // The table's largest value does not fit an int, so it is clamped before the cast.
        // Experience takes the full 64-bit value.
        player.Level(static_cast<int>(std::min<int64_t>(c.value, INT32_MAX)));
        player.Coin(static_cast<int>(std::min<int64_t>(c.value, INT32_MAX)));
        player.TotalExperiencePoint(c.value);
        EXPECT_EQ(player.Level(), c.level) << c.value;
        EXPECT_EQ(player.Coin(), c.coin) << c.value;
        EXPECT_EQ(player.TotalExperiencePoint(), c.experience) << c.value;
    }
}

TEST(PlayerParameter, DerivedFlagsFollowTheLevel) {
    struct Case {
        int level;
        bool maxLevel, cleared, clearedLevel;
    };
    // Both sides of each threshold: cleared holds from 49 upwards, the cleared level is 49 alone,
    // and the maximum is 99.
    const Case cases[] = {{1, false, false, false}, {48, false, false, false},
                          {49, false, true, true},  {50, false, true, false},
                          {98, false, true, false}, {99, true, true, false}};
    for (const auto& c : cases) {
        PlayerParameter player;
        player.Level(c.level);
        EXPECT_EQ(player.IsMaxLevel(), c.maxLevel) << c.level;
        EXPECT_EQ(player.IsCleared(), c.cleared) << c.level;
        EXPECT_EQ(player.IsClearedLevel(), c.clearedLevel) << c.level;
    }
}

namespace {
// before + amount, at most cap, for amount >= 0.
int64_t Saturated(int64_t before, int64_t amount, int64_t cap) {
    // Subtracts from the cap because before + amount could overflow. With before at cap + 1 the
    // difference is -1, so even adding 0 brings the result down to the cap.
    return amount > cap - before ? cap : before + amount;
}
}  // namespace

TEST(PlayerParameter, SumsSaturateAtTheCapsFromEveryStoredExtreme) {
    constexpr int64_t coinCap = PlayerParameter::maxCoin;
    constexpr int64_t experienceCap = PlayerParameter::maxExperiencePoint;
    const int64_t stored[] = {0, -1, coinCap, coinCap + 1, INT32_MAX, INT32_MIN};
    const int64_t added[] = {0, 1, coinCap, INT32_MAX, INT64_MAX};
    for (const int64_t before : stored) {
        for (const int64_t amount : added) {
            // Loaded through JSON because the setter would cut coinCap + 1 to the cap.
            auto json = PlayerParameter().ToJson();
            json["_coin"] = before;
            json["_totalExperiencePoint"] = before;
            PlayerParameter player;
            ASSERT_EQ(player.FromJson(nlohmann::json::parse(json.dump())),
                      std::vector<std::string>{});
            player.AddCoin(amount);
            player.AddExperiencePoint(amount);
            EXPECT_EQ(player.Coin(), Saturated(before, amount, coinCap))
                << before << " + " << amount;
            EXPECT_EQ(player.TotalExperiencePoint(), Saturated(before, amount, experienceCap))
                << before << " + " << amount;
        }
    }
    PlayerParameter player;
    // The lower end: this sum would overflow, and the result must stay at INT64_MIN.
    player.TotalExperiencePoint(INT64_MIN);
    player.AddExperiencePoint(INT64_MIN);
    EXPECT_EQ(player.TotalExperiencePoint(), INT64_MIN);
}
