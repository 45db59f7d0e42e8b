/*
 * Cancelling ends the stored broadcast and opens the studio; closing only dismisses the dialog.
 */
#include "screens/broadcast/cancel_broadcast_dialog.h"

#include "engine/log/log.h"
#include "game/broadcast_rules.h"
#include "screens/open_screen.h"

namespace Kiln::Controllers::Main {

void CancelBroadcastDialog::OnClickCancel() {
    if (_cancelled)
        return;
    // Looked up before the flag is set, so a press without the manager changes nothing and can be
    // repeated.
    auto* push = _pushManager.Get();
    if (!push) {
        Engine::Log::Error("CancelBroadcastDialog: no notification manager; nothing is cancelled");
        return;
    }
    _cancelled = true;
    Game::BroadcastRules::Cancel(Kiln::SaveData::GameData::Instance(), *push);
    Screens::Open(Screens::Studio);
    Dismiss();
}

void CancelBroadcastDialog::OnClickClose() {
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
