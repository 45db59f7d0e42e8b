#pragma once
// The resource manager as the dependency container's single instance, so that screens get it
// injected as `_resourceManager`.

#include "engine/core/component.h"
#include "master/resource_manager.h"

namespace Kiln::Master {

class ResourceManagerComponent final : public Engine::Component, public ResourceManager {};

}  // namespace Kiln::Master
