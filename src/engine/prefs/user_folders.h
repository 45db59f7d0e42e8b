#pragma once
// Where the player's files live, following the XDG base directories.

#include <filesystem>
#include <optional>

namespace Engine::UserFolders {

// Folders and the variable are named after the app's id (AppIdentity), "kiln" for the game.
// The saves: `override` (--data-dir), else $<ID>_DATA_DIR, else $XDG_DATA_HOME/<id>,
// else ~/.local/share/<id>.
std::filesystem::path Data(const std::optional<std::filesystem::path>& override = std::nullopt);
// The log file's folder: $XDG_STATE_HOME/<id>, else ~/.local/state/<id>.
std::filesystem::path State();
// Files that may be thrown away: $XDG_CACHE_HOME/<id>, else ~/.cache/<id>.
std::filesystem::path Cache();

}  // namespace Engine::UserFolders
