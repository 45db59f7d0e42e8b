#pragma once
// Loads the master database and preloads every record of the ten game record types into the
// master manager's cache, so that every later screen may fetch records synchronously.

#include "engine/async/task.h"
#include "master/master_manager.h"
#include "master/resource_manager.h"

namespace Kiln::Master {

// Finishes when all ten preloads have; false (logged) when the database cannot be had, in
// which case nothing is preloaded.
Engine::Task<bool> PreloadAllMasterData(const ResourceManager& resources, MasterManager& manager);

}  // namespace Kiln::Master
