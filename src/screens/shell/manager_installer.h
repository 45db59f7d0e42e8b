#pragma once
// Tells the app's dependency container which shared managers exist and when each is created.
// Call once at start-up, then start the container.

#include "engine/di/container.h"

namespace Kiln::Installers {

class ManagerInstaller {
public:
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Kiln::Installers
