#include "screens/common/master/master_manager_component.h"

namespace Kiln::Master {

namespace {
// Reads the packaged resources and holds no state, so one shared reader serves every manager.
const ResourceManager& SharedReader() {
    static const ResourceManager reader;
    return reader;
}
}  // namespace

MasterManagerComponent::MasterManagerComponent() : MasterManager(SharedReader()) {}

void MasterManagerComponent::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void MasterManagerComponent::Update() {
    MasterManager::Update();
}

}  // namespace Kiln::Master
