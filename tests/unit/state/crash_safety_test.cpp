// A child process saves in a loop and is killed at random moments; every time, the store must
// open and hold the document from just before or just after the save that was interrupted.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "state/game_data.h"
#include "support/child_game.h"
#include "support/reporting_child.h"
#include "support/temp_dir.h"

using Kiln::SaveData::GameData;

namespace {

[[noreturn]] void SaveForever(const std::filesystem::path& folder, int report) {
    auto& player = Testing::ChildGameOn(folder).PlayerParameter();
    for (;;) {
        const int next = player.Coin() + 1;
        player.Coin(next);
        // A growing list makes the document, and the time each write takes, vary.
        player.BroadcastedItems().push_back(next);
        dprintf(report, "b %d\n", next);
        if (!GameData::Instance().Save())
            _exit(4);
        dprintf(report, "d %d\n", next);
    }
}

struct Progress {
    int begun = 0;
    int done = 0;
};

// Reads the child's reports; stops once `untilDone` saves are confirmed or the pipe closes.
bool ReadReports(FILE* reports, Progress& progress, int untilDone) {
    char kind = 0;
    int number = 0;
    while (progress.done < untilDone && std::fscanf(reports, " %c %d", &kind, &number) == 2) {
        (kind == 'b' ? progress.begun : progress.done) = number;
    }
    return progress.done >= untilDone;
}

}  // namespace

TEST(CrashSafety, KilledSavesLeaveTheDocumentBeforeOrAfter) {
    Testing::TempDir dir;
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int lastConfirmed = 0;
    for (int round = 0; round < 100; ++round) {
        Testing::ReportingChild child([&](int report) { SaveForever(dir.Path(), report); });
        ASSERT_TRUE(child.Started());
        Progress progress{lastConfirmed, lastConfirmed};
        ASSERT_TRUE(ReadReports(child.Reports(), progress, lastConfirmed + 1)) << "round " << round;
        const int status = child.KillAfter(std::chrono::microseconds(delayMicroseconds(random)));
        ReadReports(child.Reports(), progress, INT32_MAX);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        std::string error;
        auto store = Engine::PreferenceStore::OpenFolder(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        Engine::Preferences::Install(std::move(store));
        Engine::LogCapture capture;
        GameData::DropInstance();
        const int coin = GameData::Instance().PlayerParameter().Coin();
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Warning, "cannot be read"));
        EXPECT_TRUE(coin == progress.done || coin == progress.begun)
            << "round " << round << ": found " << coin << ", confirmed " << progress.done
            << ", begun " << progress.begun;
        ASSERT_GE(coin, progress.done) << "a confirmed save was lost";
        lastConfirmed = coin;
        GameData::DropInstance();
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    }
}
