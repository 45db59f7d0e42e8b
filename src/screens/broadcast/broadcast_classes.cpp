/*
 * Registers the broadcast screens, dialogs and the time view in the class registry, once per run
 * however often it is called.
 */
#include "screens/broadcast/broadcast_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/broadcast/advertisement_confirm.h"
#include "screens/broadcast/broadcast.h"
#include "screens/broadcast/broadcast_result.h"
#include "screens/broadcast/cancel_broadcast_dialog.h"
#include "screens/broadcast/finish_broadcast_dialog.h"
#include "screens/broadcast/rankup_effect.h"
#include "screens/broadcast/remaining_time.h"
#include "screens/broadcast/sponsor_break.h"
#include "screens/broadcast/studio.h"
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main {

void RegisterBroadcastClasses() {
    // The lambda runs when the function is first called, as the initialiser of a local static.
    // Later calls find the static set and skip it, and C++ makes concurrent first calls wait for
    // the one in progress. A new screen of this group has to be added to this list.
    static const bool registered = [] {
        Screens::RegisterScreen<Studio>(Screens::Studio);
        Screens::RegisterScreen<Broadcast>(Screens::Broadcast);
        // This is a view inside a page and not a screen, so it is registered under a plain class
        // name instead of a screen entry.
        Engine::RegisterClass<Kiln::Views::RemainingTime>("Kiln.Views.RemainingTime");
        Screens::RegisterScreen<CancelBroadcastDialog>(Screens::CancelBroadcastDialog);
        Screens::RegisterScreen<FinishBroadcastDialog>(Screens::FinishBroadcastDialog);
        Screens::RegisterScreen<AdvertisementConfirm>(Screens::AdvertisementConfirm);
        Screens::RegisterScreen<SponsorBreak>(Screens::SponsorBreak);
        Screens::RegisterScreen<BroadcastResult>(Screens::BroadcastResult);
        Screens::RegisterScreen<RankupEffect>(Screens::RankupEffect);
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
