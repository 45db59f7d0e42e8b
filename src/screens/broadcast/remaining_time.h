#pragma once
// The broadcast screen's clock: the time left as "mm:ss" and a bar that fills from the start to
// the end; once the time is up it says so (timeUp, every second from then on) while no dialog
// is open.

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/time/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/master/master_manager_component.h"

namespace Kiln::Views {

class RemainingTime final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<RemainingTime>& c) {
        c.Field("_remainingTime", &RemainingTime::_remainingTime)
            .Field("_remainingBar", &RemainingTime::_remainingBar)
            .Inject("_masterManager", &RemainingTime::_masterManager);
    }

    Engine::Signal<> timeUp;

    // The minutes within the hour and the whole seconds of a time left: 65 minutes show 05:00.
    static std::string Text(double remainingSeconds);
    // True when some dialog is open anywhere in the app.
    static bool IsAnyDialogOpen();

protected:
    void OnCreated() override;
    void OnStart() override;
    void Update() override;

private:
    Engine::Weak<Engine::Text> _remainingTime;
    Engine::Weak<Engine::Image> _remainingBar;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::DateTime _endTime;
    float _allWaitTime = 0;
    float _updateTime = 0;
};

}  // namespace Kiln::Views
