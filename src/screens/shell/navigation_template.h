#pragma once
// The shell of the shipped main scene: it has the master data preloaded before it builds its
// first page.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/shell/navigation.h"

namespace Kiln::Controllers::Main {

class NavigationTemplate : public Navigation {
public:
    void OnLoad(Completion completion) override;

    static void Bind(Engine::ClassBuilder<NavigationTemplate>& c) {
        c.Base<Navigation>()
            .Inject("_masterManager", &NavigationTemplate::_masterManager)
            .Inject("_resourceManager", &NavigationTemplate::_resourceManager);
    }

private:
    Engine::Task<> PrepareAndLoad(Completion completion);

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
};

}  // namespace Kiln::Controllers::Main
