#pragma once
// The game's document inside a forked child, read from the store in `folder`: the child's own
// store and a fresh document, as a new process of the game would have. A store that cannot be
// opened ends the child with status 3.

#include <filesystem>

#include "state/game_data.h"

namespace Testing {

Kiln::SaveData::GameData& ChildGameOn(const std::filesystem::path& folder);

}  // namespace Testing
