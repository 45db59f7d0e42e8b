#pragma once
// Where the player's files live, following the XDG base directories.

#include <filesystem>
#include <optional>

namespace Engine::UserFolders {

// The saves: `override` (--data-dir), else $KILN_DATA_DIR, else $XDG_DATA_HOME/kiln,
// else ~/.local/share/kiln.
std::filesystem::path Data(const std::optional<std::filesystem::path>& override = std::nullopt);
// The log file's folder: $XDG_STATE_HOME/kiln, else ~/.local/state/kiln.
std::filesystem::path State();
// Files that may be thrown away: $XDG_CACHE_HOME/kiln, else ~/.cache/kiln.
std::filesystem::path Cache();

}  // namespace Engine::UserFolders
