/*
 * Sets up the world the broadcast tests run in and tears it down again. SetUp swaps the
 * process-wide services (preferences, clock, notification plugin, coin spread) for controllable
 * ones and drops the current game instance; TearDown undoes the spread and the plugin and drops
 * the game again. A test fills the catalog and ranks through the Add helpers, picks a pair with
 * Choose, and hands Game() and Catalog() to the rules under test. The clock moves only when a test
 * moves it, and the plugin keeps its calls for comparison.
 */
#pragma once
// A small catalog of records and a fresh game on a virtual clock, with notifications recorded.

#include <map>

#include <gtest/gtest.h>

#include "engine/platform/notification_plugin.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "game/broadcast_catalog.h"
#include "game/coin_spread.h"
#include "state/game_data.h"

namespace Forms = Kiln::Entities::Forms;

class BroadcastTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
        // Dropped so that the next Game() builds a new instance instead of carrying over state. A
        // test may call SetUp again to start afresh: ranks are replaced by level, but records
        // already in the catalog stay.
        Kiln::SaveData::GameData::DropInstance();
        clock =
            std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 4, 1, 9}));
        Engine::Time::Install(clock);
        plugin = std::make_shared<Engine::Platform::RecordingNotificationPlugin>();
        Engine::Platform::Notifications::Install(plugin);
        FixSpread(0.0f);
        // Ranks whose thresholds are 100 apart, correction 1.
        for (int level = 1; level <= 60; ++level)
            AddRank(level, 1, (level - 1) * 100);
    }
    void TearDown() override {
        Kiln::Game::CoinSpread::Install(nullptr);
        Engine::Platform::Notifications::Install(nullptr);
        Kiln::SaveData::GameData::DropInstance();
    }

    static void FixSpread(float value) {
        Kiln::Game::CoinSpread::Install([value] { return value; });
    }

    void AddRank(int level, int correction, int64_t total) {
        auto rank = std::make_shared<Forms::RankForm>();
        rank->id = level;
        rank->Correction = correction;
        rank->TotalExperiencePoint = total;
        ranks[level] = rank;
    }
    void AddReward(int character, int item, int firstExperience, int firstCoin, int experience,
                   int coin, int goodness) {
        auto reward = std::make_shared<Forms::RewardForm>();
        // Ids count up from 1 in the order of the calls.
        reward->id = static_cast<int>(catalog.rewards.size()) + 1;
        reward->Character = character;
        reward->Item = item;
        reward->FirstExperiencePoint = firstExperience;
        reward->FirstCoin = firstCoin;
        reward->ExperiencePoint = experience;
        reward->Coin = coin;
        reward->Goodness = goodness;
        catalog.rewards.push_back(reward);
    }
    // Several digests may name the same pair; the vector keeps the order of the calls, which
    // decides between them.
    void AddDigest(int id, int character, int item, int waitTime) {
        auto digest = std::make_shared<Forms::DigestForm>();
        digest->id = id;
        digest->Character = character;
        digest->Item = item;
        digest->WaitTime = waitTime;
        catalog.digests.push_back(digest);
    }
    void AddChapter(int id, int level, int character) {
        auto main = std::make_shared<Forms::MainForm>();
        main->id = id;
        main->Level = level;
        main->Character = character;
        catalog.mains.push_back(main);
    }

    // The catalog as the rules see it, ranks looked up in this fixture's table.
    Kiln::Game::BroadcastCatalog Catalog() {
        // The record lists are copied here, so records added later are missing from the result.
        // Ranks are looked up live through this fixture, so a rank added later is found, and the
        // result must not be used once the fixture is gone.
        auto result = catalog;
        result.rank = [this](int level) -> std::shared_ptr<const Forms::RankForm> {
            const auto found = ranks.find(level);
            // A level without a rank gives null, as 61 does after SetUp.
            return found == ranks.end() ? nullptr : found->second;
        };
        return result;
    }

    static Kiln::SaveData::GameData& Game() { return Kiln::SaveData::GameData::Instance(); }
    static Kiln::SaveData::PlayerParameter& Player() { return Game().PlayerParameter(); }
    void Choose(int character, int item) {
        Game().BroadcastParameter().Character(character);
        Game().BroadcastParameter().Item(item);
    }

    Kiln::Game::BroadcastCatalog catalog;
    std::map<int, std::shared_ptr<const Forms::RankForm>> ranks;
    std::shared_ptr<Engine::VirtualClock> clock;
    std::shared_ptr<Engine::Platform::RecordingNotificationPlugin> plugin;
};
