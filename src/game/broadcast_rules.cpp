/*
 * Moves the saved broadcast record between idle and waiting and keeps the phone notification in
 * step. Start expects the pair to be stored already and adds the waiting flag and the times. Being
 * over is judged from the stored end time, so no timer has to keep running.
 */
#include "game/broadcast_rules.h"

#include "engine/time/clock.h"
#include "master/character_form.h"
#include "master/item_form.h"

namespace Kiln::Game {

using SaveData::GameData;

int BroadcastRules::WaitTime(const BroadcastCatalog& catalog, int character, int item,
                             int defaultWaitTime) {
    const auto digest = catalog.FindDigest(character, item);
    return digest ? digest->WaitTime : defaultWaitTime;
}

void BroadcastRules::Start(GameData& game, int waitTime,
                           Services::PushNotificationManager& notifications) {
    auto& broadcast = game.BroadcastParameter();
    broadcast.IsWaiting(true);
    broadcast.StartTime(Engine::Time::Now());
    broadcast.EndTime(Engine::Time::Now().AddSeconds(static_cast<double>(waitTime)));
    game.Save();
    // The delay is the same `waitTime` that set EndTime, so the message falls due with the end of
    // the broadcast.
    notifications.Set(Services::LocalNotificationType::Broadcast, NotificationMessage,
                      static_cast<double>(waitTime));
}

bool BroadcastRules::IsOver(const GameData& game) {
    // The exact end time counts as over. IsWaiting is not consulted, so the caller must know that
    // a broadcast is running.
    return !(Engine::Time::Now() < game.BroadcastParameter().EndTime());
}

void BroadcastRules::Cancel(GameData& game, Services::PushNotificationManager& notifications) {
    ResetToIdle(game);
    game.Save();
    notifications.CancelAll();
}

bool BroadcastRules::HasPair(const GameData& game, const Master::MasterManager& master) {
    const auto& broadcast = game.BroadcastParameter();
    return master.Get<int, Entities::Forms::CharacterForm>(broadcast.Character()) &&
           master.Get<int, Entities::Forms::ItemForm>(broadcast.Item());
}

// Nothing is saved here: Cancel and BroadcastReward::Apply save afterwards, and a new caller must
// do so too.
void BroadcastRules::ResetToIdle(GameData& game) {
    auto& broadcast = game.BroadcastParameter();
    broadcast.IsWaiting(false);
    broadcast.Character(0);
    broadcast.Item(0);
    broadcast.StartTime(Engine::DateTime());
    broadcast.EndTime(Engine::DateTime());
}

}  // namespace Kiln::Game
