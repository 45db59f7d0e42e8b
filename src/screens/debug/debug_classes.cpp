#include "screens/debug/debug_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/debug/game_data_test.h"
#include "screens/debug/master_generator_test.h"
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterDebugClasses() {
    static const bool registered = [] {
        Screens::RegisterScreen<MasterGeneratorTest>(Screens::MasterGeneratorTest);
        Screens::RegisterScreen<GameDataTest>(Screens::GameDataTest);
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
