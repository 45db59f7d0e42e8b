#include "screens/shell/shell_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/screen_registry.h"
#include "screens/shell/header.h"
#include "screens/shell/menu.h"
#include "screens/shell/navigation_template.h"
#include "screens/shell/splash.h"
#include "screens/shell/title.h"
#include "widgets/widget_classes.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterShellClasses() {
    static const bool registered = [] {
        Kiln::Utility::UI::RegisterWidgetClasses();
        Engine::RegisterClass<Navigation>("Kiln.Controllers.Main.Navigation");
        Engine::RegisterClass<NavigationTemplate>("Kiln.Controllers.Main.NavigationTemplate");
        Screens::RegisterScreen<Menu>(Screens::Menu);
        Screens::RegisterScreen<Splash>(Screens::Splash);
        Screens::RegisterScreen<Title>(Screens::Title);
        Engine::RegisterClass<Kiln::Views::Header>("Kiln.Views.Header");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
