/*
 * Checks which calls the notification manager sends to the platform plugin, and which entries it
 * keeps, as notifications are set, cancelled, switched off and switched on again. A recording
 * plugin collects the calls in order, and a virtual clock lets a test move wall time by exact
 * amounts. The manager is constructed before SetUp installs these, so it has to look them up when
 * it is called.
 */
#include "services/push_notification_manager.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/notification_plugin.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "state/game_data.h"

using Kiln::SaveData::GameData;
using Kiln::Services::LocalNotificationType;
using Kiln::Services::PushNotificationManager;
using Call = Engine::Platform::RecordingNotificationPlugin::Call;

namespace {

const std::string kMessage = "Ｐ！　vevudiduの収録が完了しました！";

class PushNotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
        // SetUp and TearDown both drop the game data, so the notification switch that one test
        // turns off does not reach the next.
        GameData::DropInstance();
        clock =
            std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 4, 1, 9}));
        Engine::Time::Install(clock);
        plugin = std::make_shared<Engine::Platform::RecordingNotificationPlugin>();
        Engine::Platform::Notifications::Install(plugin);
    }
    void TearDown() override {
        Engine::Platform::Notifications::Install(nullptr);
        GameData::DropInstance();
    }

    // The two empty strings are where the title goes, twice, when one is given; the last two
    // values are the id and the delay in whole seconds.
    static Call Scheduled(int id, int delay, const std::string& message = kMessage) {
        return {"setLocalNotification", "", "", message, id, delay};
    }
    static Call Cancelled(int id) { return {"cancelNotifications", "", "", "", id, 0}; }

    std::shared_ptr<Engine::VirtualClock> clock;
    std::shared_ptr<Engine::Platform::RecordingNotificationPlugin> plugin;
    PushNotificationManager manager;
};

}  // namespace

TEST_F(PushNotificationManagerTest, SetSchedulesAndLogsTheCall) {
    Engine::LogCapture capture;
    manager.Set(LocalNotificationType::Broadcast, kMessage, 600.0);
    manager.Set(LocalNotificationType::Broadcast, kMessage, 30.0, std::string("題"));
    EXPECT_EQ(plugin->calls,
              (std::vector<Call>{Scheduled(1, 600),
                                 {"setLocalNotification", "題", "題", kMessage, 1, 30}}));
    // Both calls used the same type, so the second replaced the entry, yet the plugin got both and
    // no cancel between them.
    ASSERT_EQ(manager.Entries().size(), 1u);
    EXPECT_EQ(manager.Entries().at(LocalNotificationType::Broadcast).title, "題");
    EXPECT_TRUE(capture.Contains("SetLocalPush id:1, title:, message:" + kMessage + ", delay:600"));
    EXPECT_TRUE(capture.Contains("SetLocalPush registered"));
}

TEST_F(PushNotificationManagerTest, SwitchOffSchedulesNothingButCancelAllStillCancelsBothIds) {
    GameData::Instance().Setting().CanNotification(false);
    Engine::LogCapture capture;
    manager.Set(LocalNotificationType::Broadcast, kMessage, 600.0);
    EXPECT_TRUE(manager.Entries().empty());
    // Nothing was scheduled, but the cancels go out for both ids regardless of the entries and the
    // switch.
    manager.CancelAll();
    EXPECT_EQ(plugin->calls, (std::vector<Call>{Cancelled(1), Cancelled(2)}));
    EXPECT_EQ(capture.Count("CancelLocalPush id:"), 2u);
}

// Delays count from the original Set, not from the last Enable. After 100.5 seconds 600 - 100.5 =
// 499.5 is cut to 499; after 1000 more, -500.5 is cut towards zero to -500 and still sent. Disable
// cancels both ids but keeps the entry, which is what Enable schedules from; Cancel sends one id
// and removes the entry.
TEST_F(PushNotificationManagerTest, DisableKeepsEntriesAndEnableReschedulesWithTheRemainingDelay) {
    manager.Set(LocalNotificationType::Broadcast, kMessage, 600.0);
    manager.Disable();
    EXPECT_EQ(manager.Entries().size(), 1u);
    clock->AdvanceWallClock(100.5);
    manager.Enable();
    clock->AdvanceWallClock(1000);
    manager.Enable();
    manager.Cancel(LocalNotificationType::Broadcast);
    EXPECT_TRUE(manager.Entries().empty());
    EXPECT_EQ(plugin->calls,
              (std::vector<Call>{Scheduled(1, 600), Cancelled(1), Cancelled(2), Scheduled(1, 499),
                                 Scheduled(1, -500), Cancelled(1)}));
}
