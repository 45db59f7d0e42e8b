#include "screens/archive/archive_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/archive/still.h"
#include "screens/details/details_classes.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterArchiveClasses() {
    static const bool registered = [] {
        Engine::RegisterUiClasses();
        RegisterFrameworkClasses();
        RegisterDetailClasses();
        Engine::RegisterClass<Still>("Kiln.Controllers.Main.Still");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
