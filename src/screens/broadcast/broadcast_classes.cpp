/*
 * Registers the broadcast screens, dialogs and the countdown view with the engine's reflection
 * under full dotted names. The work hangs on a function-local static, so repeated calls cost
 * nothing and register nothing twice.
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

namespace Kiln::Controllers::Main {

void RegisterBroadcastClasses() {
    // The language runs this initialiser on the first call only, even with several threads
    // calling; the returned true merely gives the static a value.
    static const bool registered = [] {
        // Layouts refer to classes by these strings, so changing one means changing the layouts
        // that use it.
        Engine::RegisterClass<Studio>("Kiln.Controllers.Main.Studio");
        Engine::RegisterClass<Broadcast>("Kiln.Controllers.Main.Broadcast");
        Engine::RegisterClass<Kiln::Views::RemainingTime>("Kiln.Views.RemainingTime");
        Engine::RegisterClass<CancelBroadcastDialog>("Kiln.Controllers.Main.CancelBroadcastDialog");
        Engine::RegisterClass<FinishBroadcastDialog>("Kiln.Controllers.Main.FinishBroadcastDialog");
        Engine::RegisterClass<AdvertisementConfirm>("Kiln.Controllers.Main.AdvertisementConfirm");
        Engine::RegisterClass<SponsorBreak>("Kiln.Controllers.Main.SponsorBreak");
        Engine::RegisterClass<BroadcastResult>("Kiln.Controllers.Main.BroadcastResult");
        Engine::RegisterClass<RankupEffect>("Kiln.Controllers.Main.RankupEffect");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
