#pragma once
// The master manager as the dependency container's single instance (injected as
// `_masterManager`). Its preloads advance only when stepped, so the component steps it every
// frame for as long as the app runs.

#include "engine/core/component.h"
#include "master/master_manager.h"

namespace Kiln::Master {

class MasterManagerComponent final : public Engine::Component, public MasterManager {
public:
    MasterManagerComponent();

protected:
    void OnCreated() override;
    void Update() override;
};

}  // namespace Kiln::Master
