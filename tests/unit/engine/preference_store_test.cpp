#include "engine/prefs/preference_store.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/prefs/user_folders.h"
#include "support/temp_dir.h"

using Engine::PreferenceStore;

TEST(PreferenceStore, ValuesSurviveReopeningAndKeepTheirType) {
    Testing::TempDir dir;
    std::string error;
    {
        auto store = PreferenceStore::OpenFolder(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        EXPECT_TRUE(store->SetString("text", "ヌエキャスト"));
        EXPECT_TRUE(store->SetFloat("Audio.Volume", 0.25f));
        EXPECT_TRUE(store->SetInt("count", -7));
        EXPECT_TRUE(store->SetString("empty", ""));
    }
    auto store = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("text"), "ヌエキャスト");
    EXPECT_EQ(store->GetFloat("Audio.Volume", 1.0f), 0.25f);
    EXPECT_EQ(store->GetInt("count"), -7);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("missing"));
    // Another type than stored, or no value, reads as the fallback.
    EXPECT_EQ(store->GetInt("text", 5), 5);
    EXPECT_EQ(store->GetString("count", "none"), "none");
    EXPECT_EQ(store->GetFloat("missing", 1.0f), 1.0f);
    EXPECT_TRUE(store->DeleteKey("text"));
    EXPECT_FALSE(store->HasKey("text"));
}

TEST(PreferenceStore, SecondOpenOfOneFolderIsRefused) {
    Testing::TempDir dir;
    std::string error;
    auto first = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    auto second = PreferenceStore::OpenFolder(dir.Path(), error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("Another copy of " + Engine::AppIdentity::Get().title +
                         " is already using the data folder"),
              std::string::npos);
    first.reset();
    EXPECT_TRUE(PreferenceStore::OpenFolder(dir.Path(), error)) << error;
}

// A file-size limit makes the disk look full to SQLite, for root as for anyone.
TEST(PreferenceStore, FailedWriteIsLoggedAndKeepsTheOldValue) {
    Testing::TempDir dir;
    std::string error;
    auto store = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->SetString("gameData", "old"));

    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    tight.rlim_cur = 256 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    Engine::LogCapture capture;
    const bool written = store->SetString("gameData", std::string(2 * 1024 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "writing \"gameData\" failed"));
    EXPECT_EQ(store->GetString("gameData"), "old");
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenFolder(dir.Path(), error)->GetString("gameData"), "old");
}

// The folders and the variable are named after the app, not after this game.
TEST(UserFolders, DataFolderFollowsOverrideThenEnvironment) {
    const auto previous = Engine::AppIdentity::Get();
    Engine::AppIdentity::Set({"my-demo", "My Demo"});
    Testing::TempDir dir;
    ::setenv("MY_DEMO_DATA_DIR", "/tmp/demo-env", 1);
    EXPECT_EQ(Engine::UserFolders::Data(dir.Path()), dir.Path());
    EXPECT_EQ(Engine::UserFolders::Data(), "/tmp/demo-env");
    ::unsetenv("MY_DEMO_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(Engine::UserFolders::Data(), "/tmp/xdg-data/my-demo");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Engine::UserFolders::Data(), "/home/player/.local/share/my-demo");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(Engine::UserFolders::State(), "/home/player/.local/state/my-demo");
    Engine::AppIdentity::Set(previous);
}

TEST(PreferencesDeathTest, AskingBeforeAStoreIsInstalledStopsWithTheReason) {
    Engine::Preferences::Install(nullptr);
    EXPECT_DEATH(Engine::Preferences::Current(), "No preference store is installed");
}
