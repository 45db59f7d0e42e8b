#include "master/master_manager.h"

#include "engine/async/scheduler.h"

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
    // An idle window runs no frame on its own: ask for the next load step or check.
    auto& scheduler = Engine::Scheduler::Current();
    if (!_loadSteps.empty())
        scheduler.WakeAt(now);
    for (const Check& check : _checks)
        scheduler.WakeAt(check.due);
}

}  // namespace Kiln::Master
