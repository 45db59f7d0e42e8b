/*
 * Checks how a broadcast starts, runs out and is cancelled. Start writes the waiting state and
 * both times to the game, saves it and schedules a notification if the setting allows; IsOver
 * compares the end time with the virtual clock, and Cancel undoes the state and withdraws the
 * notification. The pair has to be chosen beforehand.
 */
#include "game/broadcast_rules.h"

#include "broadcast_fixture.h"
#include "engine/log/log.h"

using Kiln::Game::BroadcastRules;
using Call = Engine::Platform::RecordingNotificationPlugin::Call;

TEST_F(BroadcastTest, StartSetsTheTimesSavesAndSchedulesTheEnd) {
    Choose(2, 3);
    Kiln::Services::PushNotificationManager notifications;
    Engine::LogCapture capture;
    BroadcastRules::Start(Game(), 600, notifications);
    const auto& broadcast = Game().BroadcastParameter();
    EXPECT_TRUE(broadcast.IsWaiting());
    EXPECT_EQ(broadcast.StartTime().ToText(), "2026-04-01 09:00:00");
    EXPECT_EQ(broadcast.EndTime().ToText(), "2026-04-01 09:10:00");
    EXPECT_TRUE(Game().Exists());
    // Id 1 with a delay of 600 seconds, the same wait that moves the end from 09:00 to 09:10.
    EXPECT_EQ(plugin->calls, (std::vector<Call>{{"setLocalNotification", "", "",
                                                 BroadcastRules::NotificationMessage, 1, 600}}));
    EXPECT_TRUE(capture.Contains(
        "SetLocalPush id:1, title:, message:Ｐ！　vevudiduの収録が完了しました！, delay:600"));

    // The end itself counts as over: 599 seconds are not enough, the 600th is.
    clock->AdvanceWallClock(599);
    EXPECT_FALSE(BroadcastRules::IsOver(Game()));
    clock->AdvanceWallClock(1);
    EXPECT_TRUE(BroadcastRules::IsOver(Game()));
}

TEST_F(BroadcastTest, StartWithNotificationsOffSchedulesNothing) {
    Game().Setting().CanNotification(false);
    Choose(1, 1);
    Kiln::Services::PushNotificationManager notifications;
    BroadcastRules::Start(Game(), 600, notifications);
    EXPECT_TRUE(Game().BroadcastParameter().IsWaiting());
    EXPECT_TRUE(plugin->calls.empty());
}

TEST_F(BroadcastTest, CancelRecordsNothingAndWithdrawsTheNotification) {
    Choose(1, 1);
    Kiln::Services::PushNotificationManager notifications;
    BroadcastRules::Start(Game(), 600, notifications);
    // Forgets the call made by Start, so that only the two withdrawals, ids 1 and 2, are compared.
    plugin->calls.clear();
    BroadcastRules::Cancel(Game(), notifications);
    const auto& broadcast = Game().BroadcastParameter();
    EXPECT_FALSE(broadcast.IsWaiting());
    EXPECT_EQ(broadcast.Character(), 0);
    EXPECT_EQ(broadcast.Item(), 0);
    EXPECT_TRUE(broadcast.StartTime().IsZero());
    EXPECT_TRUE(broadcast.EndTime().IsZero());
    EXPECT_TRUE(Player().BroadcastedCharacters().empty());
    EXPECT_TRUE(Player().Digests().empty());
    EXPECT_EQ(plugin->calls, (std::vector<Call>{{"cancelNotifications", "", "", "", 1, 0},
                                                {"cancelNotifications", "", "", "", 2, 0}}));
    // Forces a reload, which proves the cancel reached the store. The reference taken above
    // belongs to the dropped instance, so the check goes through Game() again.
    Kiln::SaveData::GameData::DropInstance();
    EXPECT_FALSE(Game().BroadcastParameter().IsWaiting()) << "the cancel was saved";
}
