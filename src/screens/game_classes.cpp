/*
 * Gathers the registration functions of the engine, the framework and the game's screens into one
 * call, engine and framework first.
 */
#include "screens/game_classes.h"

#include "engine/anim/animation_classes.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/archive/archive_classes.h"
#include "screens/broadcast/broadcast_classes.h"
#include "screens/browsing/browsing_classes.h"
#include "screens/common/common_classes.h"
#include "screens/debug/debug_classes.h"
#include "screens/details/details_classes.h"
#include "screens/home/home_classes.h"
#include "screens/readers/reader_classes.h"
#include "screens/settings/setting_classes.h"
#include "screens/shell/shell_classes.h"
#include "screens/shop/shop_classes.h"
#include "sound/sound_classes.h"
#include "widgets/widget_classes.h"

namespace Kiln::Controllers::Main {

void RegisterGameClasses() {
    Engine::RegisterUiClasses();
    Engine::RegisterAnimationClasses();
    RegisterFrameworkClasses();
    Kiln::Utility::UI::RegisterWidgetClasses();
    Kiln::Sound::RegisterSoundClasses();
    RegisterCommonClasses();
    RegisterShellClasses();
    RegisterDebugClasses();
    // The home list below calls this one again. Its body runs once, inside the initialiser of a
    // static, so the second call registers nothing, and the home list also works when called
    // alone.
    RegisterDetailClasses();
    RegisterHomeClasses();
    RegisterBroadcastClasses();
    RegisterBrowsingClasses();
    RegisterReaderClasses();
    RegisterSettingClasses();
    RegisterShopClasses();
    RegisterArchiveClasses();
}

}  // namespace Kiln::Controllers::Main
