#pragma once
// Each test gets an empty in-memory store, a virtual clock and no GameData singleton.

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "state/game_data.h"

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
        clock =
            std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 4, 1, 9}));
        Engine::Time::Install(clock);
        Kiln::SaveData::GameData::DropInstance();
    }
    void TearDown() override { Kiln::SaveData::GameData::DropInstance(); }

    static Engine::PreferenceStore& Store() { return Engine::Preferences::Current(); }
    static Kiln::SaveData::GameData& Game() { return Kiln::SaveData::GameData::Instance(); }
    // What the next start of the game sees.
    static Kiln::SaveData::GameData& Restart() {
        Kiln::SaveData::GameData::DropInstance();
        return Game();
    }

    std::shared_ptr<Engine::VirtualClock> clock;
};
