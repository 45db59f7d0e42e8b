#pragma once
// Starting, timing and cancelling a broadcast, as the studio, the broadcast screen and the home
// screen run them. Collecting the result is BroadcastReward.

#include "engine/time/date_time.h"
#include "game/broadcast_catalog.h"
#include "services/push_notification_manager.h"
#include "state/game_data.h"

namespace Kiln::Game {

class BroadcastRules {
public:
    static constexpr int DefaultWaitTime = 600;
    static constexpr const char* NotificationMessage = "Ｐ！　vevudiduの収録が完了しました！";

    // Seconds the pair records for: the first digest of the pair in registry order decides,
    // owned or not; otherwise `defaultWaitTime`.
    static int WaitTime(const BroadcastCatalog& catalog, int character, int item,
                        int defaultWaitTime = DefaultWaitTime);
    // Starts the pair held in BroadcastParameter, saves, and schedules the end notification.
    static void Start(SaveData::GameData& game, int waitTime,
                      Services::PushNotificationManager& notifications);
    // The broadcast screen's test: the current time is no longer earlier than EndTime.
    static bool IsOver(const SaveData::GameData& game);
    // Ends the running broadcast without a reward, saves, and withdraws the notification.
    static void Cancel(SaveData::GameData& game, Services::PushNotificationManager& notifications);
    // Whether the stored pair's character and item records exist, so that its result can be
    // collected.
    static bool HasPair(const SaveData::GameData& game, const Master::MasterManager& master);
    // The idle state after a cancel or a collected result: no pair, zero times.
    static void ResetToIdle(SaveData::GameData& game);
};

}  // namespace Kiln::Game
