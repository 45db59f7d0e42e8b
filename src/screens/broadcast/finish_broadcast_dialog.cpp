/*
 * Leads on from the end of a broadcast: to the result screen while the stored pair still exists in
 * the master data, otherwise to the studio after cancelling.
 */
#include "screens/broadcast/finish_broadcast_dialog.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "game/broadcast_rules.h"
#include "screens/open_screen.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void FinishBroadcastDialog::OnClickWatch() {
    // A second press must not open a second screen.
    if (_watched)
        return;
    _watched = true;
    const auto* master = _masterManager.Get();
    // Missing master data counts as no pair, so it takes the cancelling branch too.
    if (master && Game::BroadcastRules::HasPair(Kiln::SaveData::GameData::Instance(), *master)) {
        Screens::Open(Screens::BroadcastResult, {}, {.canEscape = false});
    } else {
        const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
        Engine::Log::Warning(fmt::format(
            "FinishBroadcastDialog: character {} or item {} no longer exists; the broadcast "
            "ends with nothing to collect",
            broadcast.Character(), broadcast.Item()));
        if (auto* push = _pushManager.Get())
            Game::BroadcastRules::Cancel(Kiln::SaveData::GameData::Instance(), *push);
        Screens::Open(Screens::Studio, {}, {.canEscape = false});
    }
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
