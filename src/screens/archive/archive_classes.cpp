#include "screens/archive/archive_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/archive/archive.h"
#include "screens/archive/still.h"
#include "screens/archive/still_pages.h"
#include "screens/archive/still_panels.h"
#include "screens/details/details_classes.h"
#include "screens/screen_registry.h"
#include "widgets/widget_classes.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterArchiveClasses() {
    static const bool registered = [] {
        Engine::RegisterUiClasses();
        RegisterFrameworkClasses();
        RegisterDetailClasses();
        Kiln::Utility::UI::RegisterWidgetClasses();
        Screens::RegisterScreen<Archive>(Screens::Archive);
        Screens::RegisterScreen<Still>(Screens::Still);
        Engine::RegisterClass<Kiln::Views::MainStillPage>("Kiln.Views.MainStillPage");
        Engine::RegisterClass<Kiln::Views::MainStillPanel>("Kiln.Views.MainStillPanel");
        Engine::RegisterClass<Kiln::Views::DigestStillPage>("Kiln.Views.DigestStillPage");
        Engine::RegisterClass<Kiln::Views::DigestStillPanel>("Kiln.Views.DigestStillPanel");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
