/*
 * Runs a broadcast's life cycle on the shared BroadcastParameter. The pair must already be stored
 * there when Start is called, which adds the times and the waiting flag. Whether the broadcast is
 * over is then judged from the stored end time alone, with no running timer.
 */
#include "screens/broadcast/broadcast_rules.h"

#include "engine/time/clock.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using SaveData::GameData;

int BroadcastRules::WaitTime(const BroadcastCatalog& catalog, int character, int item,
                             int defaultWaitTime) {
    const auto digest = catalog.FindDigest(character, item);
    return digest ? digest->WaitTime : defaultWaitTime;
}

// The same number of seconds sets the end time and the notification delay: 600 puts both ten
// minutes ahead.
void BroadcastRules::Start(int waitTime, Services::PushNotificationManager& notifications) {
    auto& broadcast = GameData::Instance().BroadcastParameter();
    broadcast.IsWaiting(true);
    broadcast.StartTime(Engine::Time::Now());
    broadcast.EndTime(Engine::Time::Now().AddSeconds(static_cast<double>(waitTime)));
    GameData::Instance().Save();
    notifications.Set(Services::LocalNotificationType::Broadcast, NotificationMessage,
                      static_cast<double>(waitTime));
}

bool BroadcastRules::IsOver() {
    // The exact end moment already counts as over.
    return !(Engine::Time::Now() < GameData::Instance().BroadcastParameter().EndTime());
}

// The reset comes before the save so that the idle state is what gets stored.
void BroadcastRules::Cancel(Services::PushNotificationManager& notifications) {
    ResetToIdle();
    GameData::Instance().Save();
    notifications.CancelAll();
}

bool BroadcastRules::HasPair(const Master::MasterManager& master) {
    const auto& broadcast = GameData::Instance().BroadcastParameter();
    return master.Get<int, Entities::Forms::CharacterForm>(broadcast.Character()) &&
           master.Get<int, Entities::Forms::ItemForm>(broadcast.Item());
}

// Does not save. Cancel and BroadcastReward::Apply both save afterwards, and a new caller has to
// do the same.
void BroadcastRules::ResetToIdle() {
    auto& broadcast = GameData::Instance().BroadcastParameter();
    broadcast.IsWaiting(false);
    broadcast.Character(0);
    broadcast.Item(0);
    broadcast.StartTime(Engine::DateTime());
    broadcast.EndTime(Engine::DateTime());
}

}  // namespace Kiln::Controllers::Main
