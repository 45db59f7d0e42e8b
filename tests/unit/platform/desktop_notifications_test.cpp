#include "engine/platform/desktop_notifications.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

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

TEST(DesktopNotifications, WithoutANotifierItOnlyLogs) {
    Testing::TempDir dir;
    DesktopNotifications notifications(dir.Path(), (dir.Path() / "missing").string(), false);
    Engine::LogCapture capture;
    notifications.SetLocalNotification("", "", "done", 1, 60);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "offers no notification service"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "1.pid"));
}
