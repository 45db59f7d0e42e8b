#include "engine/platform/desktop_notifications.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "support/temp_dir.h"

using Engine::Platform::DesktopNotifications;

namespace {

// A stand-in for notify-send that records its arguments, one per line.
std::filesystem::path FakeNotifier(const std::filesystem::path& folder) {
    const auto script = folder / "fake-notify";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                 (folder / "shown.txt").string() + ".tmp\"\nmv \"" +
                                 (folder / "shown.txt").string() + ".tmp\" \"" +
                                 (folder / "shown.txt").string() + "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

std::string WaitForFile(const std::filesystem::path& file, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (std::ifstream in{file})
            return std::string((std::istreambuf_iterator<char>(in)), {});
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

}  // namespace

TEST(DesktopNotifications, FiresFromADetachedProcessWithTheMessageAsGiven) {
    const auto previous = Engine::AppIdentity::Get();
    Engine::AppIdentity::Set({"demo", "Demo App"});
    Testing::TempDir dir;
    DesktopNotifications notifications(dir.Path() / "pending", FakeNotifier(dir.Path()).string(),
                                       false);
    // Quotes and shell syntax in the message must arrive as text.
    const std::string message = "Ｐ！　vevudiduの収録が完了しました！ $(touch x) \"; rm -rf /";
    notifications.SetLocalNotification("", "", message, 1, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "pending" / "1.pid"));
    const std::string shown = WaitForFile(dir.Path() / "shown.txt", std::chrono::seconds(15));
    EXPECT_EQ(shown, "--app-name=Demo App\n--\nDemo App\n" + message + "\n")
        << "named after the app, which also titles a notification without a title";
    Engine::AppIdentity::Set(previous);
}

TEST(DesktopNotifications, CancelledNotificationNeverFires) {
    Testing::TempDir dir;
    DesktopNotifications notifications(dir.Path() / "pending", FakeNotifier(dir.Path()).string(),
                                       false);
    notifications.SetLocalNotification("", "", "first", 1, 2);
    notifications.CancelNotifications(1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pending" / "1.pid"));
    EXPECT_EQ(WaitForFile(dir.Path() / "shown.txt", std::chrono::seconds(4)), "");
    // Cancelling what is not pending is harmless.
    notifications.CancelNotifications(2);
}

// Many set-then-cancel pairs at once, each on a data folder of its own: the load that made a
// cancel miss a waiter that had not yet become its own program.
TEST(DesktopNotifications, CancelRightAfterSetStopsTheWaiterUnderLoad) {
    constexpr int games = 32;
    constexpr int rounds = 4;
    std::vector<std::unique_ptr<Testing::TempDir>> dirs;
    for (int i = 0; i < games; ++i)
        dirs.push_back(std::make_unique<Testing::TempDir>());
    // Every core kept busy as well, so that the game's threads lose the processor mid-exec.
    std::atomic<bool> loaded{true};
    std::vector<std::thread> burners;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        burners.emplace_back([&loaded] {
            while (loaded.load(std::memory_order_relaxed)) {
            }
        });
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < games; ++i) {
        threads.emplace_back([&dir = *dirs[i]] {
            DesktopNotifications notifications(dir.Path() / "pending",
                                               FakeNotifier(dir.Path()).string(), false);
            for (int round = 0; round < rounds; ++round) {
                // Due well after the cancel even on a starved processor.
                notifications.SetLocalNotification("", "", "cancelled", 1, 4);
                notifications.CancelNotifications(1);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    loaded = false;
    for (auto& burner : burners)
        burner.join();
    std::this_thread::sleep_for(std::chrono::seconds(6));
    for (const auto& dir : dirs)
        EXPECT_FALSE(std::filesystem::exists(dir->Path() / "shown.txt")) << dir->Path();
}

TEST(DesktopNotifications, CancelStopsOnlyItsOwnWaiter) {
    Testing::TempDir one;
    Testing::TempDir other;
    DesktopNotifications first(one.Path() / "pending", FakeNotifier(one.Path()).string(), false);
    DesktopNotifications second(other.Path() / "pending", FakeNotifier(other.Path()).string(),
                                false);
    // The same id in another data folder is another game's notification.
    second.SetLocalNotification("", "", "other game", 1, 1);
    first.SetLocalNotification("", "", "first", 1, 1);
    first.CancelNotifications(1);
    EXPECT_NE(WaitForFile(other.Path() / "shown.txt", std::chrono::seconds(15)), "");

    // A process that merely carries the waiter's name, with its pid in the record, lives on.
    const pid_t lookalike = ::fork();
    if (lookalike == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "/bin/sh", "-c", "sleep 30",
                DesktopNotifications::ProcessName(1).c_str(), nullptr);
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ofstream(one.Path() / "pending" / "1.pid") << lookalike << " 1 x\n";
    first.CancelNotifications(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(::waitpid(lookalike, nullptr, WNOHANG), 0) << "the look-alike was stopped";
    ::kill(-lookalike, SIGKILL);
    ::waitpid(lookalike, nullptr, 0);
}

TEST(DesktopNotifications, RecordsAreNeverWrittenThroughAPlantedLink) {
    Testing::TempDir dir;
    const auto pending = dir.Path() / "pending";
    std::filesystem::create_directories(pending);
    std::ofstream(dir.Path() / "victim") << "keep";
    std::filesystem::create_symlink(dir.Path() / "victim", pending / "1.pid.new");
    DesktopNotifications notifications(pending, FakeNotifier(dir.Path()).string(), false);
    notifications.SetLocalNotification("", "", "later", 1, 60);
    EXPECT_EQ(WaitForFile(dir.Path() / "victim", std::chrono::seconds(1)), "keep");
    EXPECT_TRUE(std::filesystem::exists(pending / "1.pid"));
    notifications.CancelNotifications(1);
}

// The waiter outlives the game: it must not hold the game's files (the log, the store) open.
TEST(DesktopNotifications, TheWaiterKeepsNoneOfTheGamesFiles) {
    Testing::TempDir dir;
    const int inherited = ::open((dir.Path() / "game.log").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(inherited, 0);
    DesktopNotifications notifications(dir.Path() / "pending", FakeNotifier(dir.Path()).string(),
                                       false);
    notifications.SetLocalNotification("", "", "later", 1, 60);
    pid_t waiter = 0;
    std::ifstream(dir.Path() / "pending" / "1.pid") >> waiter;
    ASSERT_GT(waiter, 0);
    // The shell's own pipes come and go; none of the waiter's files may be one of the game's.
    const auto log = std::filesystem::canonical(dir.Path() / "game.log");
    for (const auto& fd : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", waiter))) {
        std::error_code error;
        EXPECT_NE(std::filesystem::read_symlink(fd.path(), error), log) << fd.path();
    }
    notifications.CancelNotifications(1);
    ::close(inherited);
}

TEST(DesktopNotifications, WithoutANotifierItOnlyLogs) {
    Testing::TempDir dir;
    DesktopNotifications notifications(dir.Path(), (dir.Path() / "missing").string(), false);
    Engine::LogCapture capture;
    notifications.SetLocalNotification("", "", "done", 1, 60);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "offers no notification service"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "1.pid"));
}
