// The shop's rules without a screen: the display order, the purchase and its one save, and the
// saturating sums the coins go through.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "game/shop_display_order.h"
#include "game/shop_purchase.h"
#include "state/game_data.h"
#include "support/child_game.h"
#include "support/reporting_child.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "util/saturating_sum.h"

namespace {

using Kiln::Entities::Forms::ItemForm;
using Kiln::Game::Purchase;
using Kiln::Game::ShopDisplayOrder;
using Kiln::SaveData::GameData;

// Gives n down to 1, so OneTo(3) is {3, 2, 1}. A function that kept the registered order would
// fail the cases that use it.
std::vector<int32_t> OneTo(int n) {
    std::vector<int32_t> ids;
    for (int id = n; id >= 1; --id)
        ids.push_back(id);  // the registry's order is not the shop's
    return ids;
}

TEST(ShopDisplayOrder, UnownedByIdThenOwnedById) {
    struct Case {
        const char* what;
        std::vector<int32_t> registered;
        std::vector<int> owned;
        std::vector<int32_t> order;
        std::vector<int> ownedAfter;
    };
    // In the first case 1 and 4 are owned, so the other eight ids come first in rising order and
    // 1, 4 close the list. In the last case 99 is not registered: it is left out of the order but
    // stays in the owned list.
    const Case cases[] = {
        {"1 and 4 owned", OneTo(10), {4, 1}, {2, 3, 5, 6, 7, 8, 9, 10, 1, 4}, {1, 4}},
        {"nothing owned", OneTo(3), {}, {1, 2, 3}, {}},
        {"everything owned", OneTo(3), {3, 1, 2}, {1, 2, 3}, {1, 2, 3}},
        {"the stored list is sorted in place", OneTo(6), {5, 1}, {2, 3, 4, 6, 1, 5}, {1, 5}},
        {"an owned id the master data lacks", OneTo(3), {99, 2}, {1, 3, 2}, {2, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture per case, so that a warning from one case is not counted in another.
        Engine::LogCapture log;
        // A copy, because ShopDisplayOrder sorts the list it is given and the case itself is
        // const.
        auto owned = c.owned;
        EXPECT_EQ(ShopDisplayOrder(c.registered, owned), c.order);
        EXPECT_EQ(owned, c.ownedAfter);
        // The warning is expected just for the case whose description contains "lacks", so
        // rewording that text changes what is checked.
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "item 99"),
                  std::string(c.what).find("lacks") != std::string::npos);
    }
}

TEST(SaturatingSum, StopsAtTheEndsInsteadOfWrapping) {
    // The true sum is 2147486000, which is 2353 past INT_MAX.
    EXPECT_EQ(Kiln::Utility::SaturatingAdd(2147483000, 3000), INT_MAX);
    EXPECT_EQ(Kiln::Utility::SaturatingAdd(-2147483000, -3000), INT_MIN);
    EXPECT_EQ(Kiln::Utility::SaturatingAdd(5, -7), -2);
    EXPECT_EQ(Kiln::Utility::SaturatingSubtract(INT_MIN + 1, 5), INT_MIN);
    // Subtracting a negative number can overflow upwards too, so both ends matter for subtraction.
    EXPECT_EQ(Kiln::Utility::SaturatingSubtract(INT_MAX, -1), INT_MAX);
    EXPECT_EQ(Kiln::Utility::SaturatingSubtract(300, 300), 0);
    // The limits follow the type: this sum is far beyond an int but fits a long long, so it comes
    // back exact.
    EXPECT_EQ(Kiln::Utility::SaturatingAdd<long long>(999'999'999'999, 1), 1'000'000'000'000);
}

// Built by hand, so the purchase rules are tested apart from the prices in the master data.
ItemForm Item(int id, int price) {
    ItemForm item;
    item.id = id;
    item.Price = price;
    return item;
}

class PurchaseTest : public ::testing::Test {
protected:
    Testing::TestContext context;
};

TEST_F(PurchaseTest, TakesThePriceAndAddsTheItemOnlyWhenItCan) {
    struct Case {
        const char* what;
        int coin;
        std::vector<int> owned;
        bool bought;
        int coinAfter;
        std::vector<int> ownedAfter;
    };
    const Case cases[] = {
        {"exactly the price", 500, {1}, true, 0, {1, 7}},
        {"one coin less", 499, {1}, false, 499, {1}},
        {"owned already", 5000, {7}, false, 5000, {7}},
        // A hand-edited save may hold more than the cap until a setter runs.
        {"coins above the cap", 2'000'000'000, {}, true, 999'999'999, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        context.Renew();
        auto& game = GameData::Instance();
        game.PlayerParameter().Items(c.owned);
        // The coins go in through the JSON because the setter would cap them. In the last case
        // 2,000,000,000 less 500 is 1,999,999,500, which is then held at 999,999,999.
        auto json = nlohmann::json::parse(game.PlayerParameter().ToJson().dump());
        json["_coin"] = c.coin;
        game.PlayerParameter().FromJson(json);
        // Saved before the purchase, so a refused one also has a stored state to be read back.
        ASSERT_TRUE(game.Save());
        EXPECT_EQ(Purchase(game, Item(7, 500)), c.bought);
        GameData::DropInstance();
        const auto& stored = GameData::Instance().PlayerParameter();
        EXPECT_EQ(stored.Coin(), c.coinAfter) << "read back from the store";
        EXPECT_EQ(stored.Items(), c.ownedAfter);
    }
}

// A child buys item after item and is killed at a random moment; the store then holds the coins
// and the items of the same moment, never coins taken without the item or an item twice.
[[noreturn]] void BuyEverything(const std::filesystem::path& folder, int report) {
    auto& game = Testing::ChildGameOn(folder);
    // Owned ids run from 1 without gaps, so the count plus 1 is the next id and a new child
    // carries on where the killed one stopped. Each item costs its own id in coins.
    for (int id = static_cast<int>(game.PlayerParameter().Items().size()) + 1;; ++id) {
        // A refused purchase ends the child with a normal exit, which the parent tells apart from
        // the kill by WIFSIGNALED.
        if (!Purchase(game, Item(id, id)))
            _exit(5);
        // Reported after Purchase has returned, so every number the parent reads stands for a
        // finished purchase.
        dprintf(report, "%d\n", id);
    }
}

TEST_F(PurchaseTest, AKillRightAfterAPurchaseLeavesCoinsAndItemsTogether) {
    constexpr int StartCoin = 999'999'999;
    Testing::TempDir dir;
    {
        std::string error;
        Engine::Preferences::Install(Engine::PreferenceStore::OpenFolder(dir.Path(), error));
        GameData::DropInstance();
        GameData::Instance().PlayerParameter().Items({});
        GameData::Instance().PlayerParameter().Coin(StartCoin);
        ASSERT_TRUE(GameData::Instance().Save());
        // The instance is dropped before the store is swapped, so that the next one loads from the
        // store installed by then.
        GameData::DropInstance();
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    }
    // The fixed seed repeats the delays, but where a kill lands in the child's work still depends
    // on scheduling.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    // The rounds share one folder, so the items and the spent coins add up from round to round.
    for (int round = 0; round < 30; ++round) {
        Testing::ReportingChild child([&](int report) { BuyEverything(dir.Path(), report); });
        ASSERT_TRUE(child.Started());
        int bought = 0;
        // Waiting for the first report makes sure the child is up and has bought something before
        // the delay starts.
        ASSERT_EQ(std::fscanf(child.Reports(), " %d", &bought), 1) << "round " << round;
        const int status = child.KillAfter(std::chrono::microseconds(delayMicroseconds(random)));
        // Reads what the child had still written before it died, leaving the last reported id in
        // bought.
        while (std::fscanf(child.Reports(), " %d", &bought) == 1) {
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        std::string error;
        Engine::Preferences::Install(Engine::PreferenceStore::OpenFolder(dir.Path(), error));
        GameData::DropInstance();
        const auto& player = GameData::Instance().PlayerParameter();
        const auto n = static_cast<int>(player.Items().size());
        // More items than reported is fine: the kill can fall between the save and the report.
        ASSERT_GE(n, bought) << "a finished purchase was lost";
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(player.Items()[i], i + 1) << "each item once, in order";
        // Items 1 to n cost 1 + 2 + ... + n, so after 4 items 10 coins are gone and 999,999,989
        // remain.
        EXPECT_EQ(player.Coin(), StartCoin - n * (n + 1) / 2)
            << "round " << round << ": the coins of " << n << " items";
        // The parent moves back to a store in memory before the next child works on the folder.
        GameData::DropInstance();
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    }
}

}  // namespace
