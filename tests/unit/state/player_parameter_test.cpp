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
