#include "screens/home/home_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/details/details_classes.h"
#include "screens/home/bonus.h"
#include "screens/home/channel_name.h"
#include "screens/home/character.h"
#include "screens/home/gift_dialog.h"
#include "screens/home/home.h"
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterHomeClasses() {
    static const bool registered = [] {
        Engine::RegisterUiClasses();
        RegisterFrameworkClasses();
        RegisterDetailClasses();
        Screens::RegisterScreen<Home>(Screens::Home);
        Screens::RegisterScreen<GiftDialog>(Screens::GiftDialog);
        Engine::RegisterClass<Kiln::Views::Home::Bonus>("Kiln.Views.Home.Bonus");
        Engine::RegisterClass<Kiln::Views::Home::Character>("Kiln.Views.Home.Character");
        Engine::RegisterClass<Kiln::Views::ChannelName>("Kiln.Views.ChannelName");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
