#pragma once
// The master records as a whole, checked once at start: content damaged past the pack's own
// checks (an entry renamed in its directory, a record file missing from a loose folder) is
// refused then, instead of leaving a record unusable for the rest of the game.

#include <optional>
#include <string>

#include "master/resource_manager.h"

namespace Kiln::Master {

// The first problem found (the database unreadable, a listed record missing, one that does not
// decode or holds none); none when every record the database lists is usable.
std::optional<std::string> FindDamagedRecord(const ResourceManager& resources);

}  // namespace Kiln::Master
