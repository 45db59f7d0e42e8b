#include "screens/shell/navigation_template.h"

#include "engine/log/log.h"
#include "screens/shell/master_data_preload.h"

namespace Kiln::Controllers::Main {

void NavigationTemplate::OnLoad(Completion completion) {
    // The load runs while the shell's object is still inactive.
    StartRoutine(PrepareAndLoad(std::move(completion)));
}

Engine::Task<> NavigationTemplate::PrepareAndLoad(Completion completion) {
    if (_resourceManager && _masterManager) {
        // Without the database the pages still load; each reports what it misses.
        co_await Kiln::Master::PreloadAllMasterData(*_resourceManager, *_masterManager);
    } else {
        Engine::Log::Error(
            "NavigationTemplate: no master manager or resource manager was injected");
    }
    Navigation::OnLoad(std::move(completion));
}

}  // namespace Kiln::Controllers::Main
