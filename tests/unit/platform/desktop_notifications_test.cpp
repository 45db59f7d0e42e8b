#include "engine/platform/desktop_notifications.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "support/reporting_child.h"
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
    // A core kept busy as well, so that the game's threads lose the processor mid-exec; one
    // only, so that the tests CTest runs beside this one on a small machine keep their pace.
    std::atomic<bool> loaded{true};
    std::thread burner([&loaded] {
        while (loaded.load(std::memory_order_relaxed)) {
        }
    });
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

namespace {

// Polls until none of the folder's waiters for `id` runs; how many were left at the limit. One
// the cancel could not see (not yet its own program) ends itself at its first look.
size_t WaitersLeft(const DesktopNotifications& notifications, int id) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!notifications.Waiters(id).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return notifications.Waiters(id).size();
}

}  // namespace

// A game killed between starting a waiter and recording it left a waiter no later game found; a
// data folder deleted meanwhile still got its notification.
TEST(DesktopNotifications, AWaiterNotifiesOnlyWhileItsRecordNamesIt) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& pending)> change;
        bool shown;
    };
    const Case cases[] = {
        {"kept", [](const auto&) {}, true},
        {"kept, named from the working folder", [](const auto&) {}, true},
        {"record gone", [](const auto& pending) { std::filesystem::remove(pending / "1.pid"); },
         false},
        {"record of another waiter",
         [](const auto& pending) { std::ofstream(pending / "1.pid") << "1\n"; }, false},
        {"half-written record", [](const auto& pending) { std::ofstream(pending / "1.pid") << ""; },
         false},
        {"data folder deleted",
         [](const auto& pending) { std::filesystem::remove_all(pending.parent_path()); }, false},
    };
    std::vector<std::unique_ptr<Testing::TempDir>> dirs;
    for (const auto& c : cases) {
        dirs.push_back(std::make_unique<Testing::TempDir>());
        auto data = dirs.back()->Path() / "data";
        // A data folder given as a relative path (--data-dir data).
        if (std::string_view(c.what).ends_with("working folder"))
            data = std::filesystem::relative(data);
        DesktopNotifications notifications(data / "pending",
                                           FakeNotifier(dirs.back()->Path()).string(), false);
        notifications.SetLocalNotification("", "", c.what, 1, 1);
        c.change(data / "pending");
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].shown) {
            EXPECT_NE(WaitForFile(dirs[i]->Path() / "shown.txt", std::chrono::seconds(15)), "")
                << cases[i].what;
        }
    }
    // Well past the due second for the others too.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::filesystem::exists(dirs[i]->Path() / "shown.txt"), cases[i].shown)
            << cases[i].what;
}

TEST(DesktopNotifications, CancelFindsAWaiterWhoseRecordWasLost) {
    const std::function<void(const std::filesystem::path&)> losses[] = {
        [](const auto& record) { std::filesystem::remove(record); },
        [](const auto& record) { std::ofstream(record) << "12"; },
        [](const auto& record) { std::filesystem::rename(record, record.string() + ".new"); },
    };
    for (const auto& lose : losses) {
        Testing::TempDir dir;
        DesktopNotifications game(dir.Path() / "pending", FakeNotifier(dir.Path()).string(), false);
        game.SetLocalNotification("", "", "later", 1, 60);
        ASSERT_EQ(game.Waiters(1).size(), 1u);
        lose(dir.Path() / "pending" / "1.pid");
        DesktopNotifications nextGame(dir.Path() / "pending", FakeNotifier(dir.Path()).string(),
                                      false);
        nextGame.CancelNotifications(1);
        EXPECT_EQ(WaitersLeft(nextGame, 1), 0u);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pending" / "1.pid.new"));
    }
}

// The waiter outlives the game: it keeps neither the game's working folder busy nor the game's
// environment beyond what the notifier needs.
TEST(DesktopNotifications, TheWaiterRunsInTheRootWithALeanEnvironment) {
    Testing::TempDir dir;
    ::setenv("KILN_TEST_PRIVATE", "secret", 1);
    DesktopNotifications notifications(dir.Path() / "pending", FakeNotifier(dir.Path()).string(),
                                       false);
    notifications.SetLocalNotification("", "", "later", 1, 60);
    ::unsetenv("KILN_TEST_PRIVATE");
    const auto waiters = notifications.Waiters(1);
    ASSERT_EQ(waiters.size(), 1u);
    EXPECT_EQ(std::filesystem::read_symlink(fmt::format("/proc/{}/cwd", waiters[0])), "/");
    std::ifstream in(fmt::format("/proc/{}/environ", waiters[0]), std::ios::binary);
    std::string variable;
    bool hasPath = false;
    while (std::getline(in, variable, '\0')) {
        const auto name = variable.substr(0, variable.find('='));
        hasPath = hasPath || name == "PATH";
        EXPECT_TRUE(name == "PATH" || name == "HOME" || name == "DISPLAY" || name == "LANG" ||
                    name.starts_with("LC_") || name.starts_with("XDG_RUNTIME") ||
                    name.starts_with("WAYLAND") || name.starts_with("DBUS") || name == "PWD" ||
                    name == "SHLVL")
            << variable;
    }
    EXPECT_EQ(hasPath, std::getenv("PATH") != nullptr);
    notifications.CancelNotifications(1);
}

// A game killed at any moment of scheduling leaves no waiter that the next game cannot stop.
// KILN_START_KILLS sets the number of kills (a few here; tools/start-kills.sh runs a thousand).
TEST(DesktopNotifications, KillsWhileSchedulingLeaveNoStrayWaiter) {
    const char* asked = std::getenv("KILN_START_KILLS");
    const int kills = asked ? std::atoi(asked) : 6;
    Testing::TempDir dir;
    const auto pending = dir.Path() / "pending";
    const auto notifier = FakeNotifier(dir.Path()).string();
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    int strays = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Testing::ReportingChild child([&](int report) {
            DesktopNotifications game(pending, notifier, false);
            for (;;) {
                game.SetLocalNotification("", "", "cancelled", 1, 600);
                dprintf(report, "s\n");
            }
        });
        ASSERT_TRUE(child.Started());
        char first = 0;
        ASSERT_EQ(std::fscanf(child.Reports(), " %c", &first), 1);
        child.KillAfter(std::chrono::microseconds(delayMicroseconds(random)));
        DesktopNotifications nextGame(pending, notifier, false);
        nextGame.CancelNotifications(1);
        const size_t left = WaitersLeft(nextGame, 1);
        strays += static_cast<int>(left);
        EXPECT_EQ(left, 0u) << "kill " << kill;
    }
    std::printf("%d kills while scheduling, %d stray waiters\n", kills, strays);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shown.txt"));
}
