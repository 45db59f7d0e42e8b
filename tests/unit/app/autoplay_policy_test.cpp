#include "app/autoplay_policy.h"

#include <set>

#include <gtest/gtest.h>

using Kiln::App::AutoplayPolicy;
using Kiln::App::Pair;

// New pairs first, each once, from the seed; then the pair that repeats best, the first of
// equals in list order, as the pacing model's player chooses.
TEST(AutoplayPolicy, TriesEveryNewPairThenRepeatsTheBest) {
    AutoplayPolicy policy(3);
    std::set<Pair> done;
    const auto broadcasted = [&done](Pair pair) { return done.count(pair) > 0; };
    const std::vector<int> characters = {2, 1, 2};
    const std::vector<int> items = {1, 4};
    for (int i = 0; i < 4; ++i) {
        const Pair pair = policy.Choose(characters, items, broadcasted);
        EXPECT_FALSE(broadcasted(pair)) << "a repeat before every pair was tried";
        done.insert(pair);
        policy.Learn(pair, pair == Pair{1, 4} || pair == Pair{2, 4} ? 2.0 : 1.0);
    }
    EXPECT_EQ(done.size(), 4u);
    EXPECT_EQ(policy.Choose(characters, items, broadcasted), (Pair{2, 4}));
    EXPECT_EQ(policy.Choose({}, items, broadcasted), Pair{});
}

TEST(AutoplayPolicy, TheSameSeedMakesTheSameChoices) {
    const auto none = [](Pair) { return false; };
    const std::vector<int> ids = {1, 2, 3, 4, 5, 6};
    AutoplayPolicy a(9), b(9);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.Choose(ids, ids, none), b.Choose(ids, ids, none));
}
