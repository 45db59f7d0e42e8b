#include "screens/common/common_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/common/views/coin.h"
#include "screens/common/views/experience_point.h"
#include "screens/common/views/save_notice.h"
#include "screens/common/views/toast.h"
#include "services/screen_shot_manager.h"

namespace Kiln::Controllers::Main {

// Called at start-up: a class registered only by a static initialiser in a static library
// vanishes when nothing else links its object file.
void RegisterCommonClasses() {
    static const bool registered = [] {
        Engine::RegisterClass<Kiln::Views::Coin>("Kiln.Views.Coin");
        Engine::RegisterClass<Kiln::Views::ExperiencePoint>("Kiln.Views.ExperiencePoint");
        Engine::RegisterClass<Kiln::Views::Toast>("Kiln.Views.Toast");
        Engine::RegisterClass<Kiln::Services::ScreenShotManager>("Kiln.ScreenShotManager");
        Engine::RegisterClass<Kiln::Views::SaveNotice>("Kiln.Views.SaveNotice");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
