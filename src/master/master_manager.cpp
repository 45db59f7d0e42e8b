#include "master/master_manager.h"

namespace Kiln::Master {

void MasterManager::Update() {
    for (size_t step = 0; step < MaxLoadStepsPerFrame && !_loadSteps.empty(); ++step) {
        auto load = std::move(_loadSteps.front());
        _loadSteps.pop_front();
        load();
    }
    const double now = Engine::Time::Current().AppTime();
    std::vector<Check> pending;
    pending.reserve(_checks.size());
    for (Check& check : _checks) {
        if (check.due <= now) {
            if (check.look())
                continue;
            check.due = now + check.period;
        }
        pending.push_back(std::move(check));
    }
    _checks = std::move(pending);
}

}  // namespace Kiln::Master
