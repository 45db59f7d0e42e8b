#pragma once
// Where the player's files live, following the XDG base directories. Never a shared folder:
// without a home or a variable to go on there is no such folder, and the caller refuses.

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::UserFolders {

// Folders and the variable are named after the app's id (AppIdentity), "kiln" for the game.
// The saves: `override` (--data-dir), else $<ID>_DATA_DIR, else $XDG_DATA_HOME/<id>,
// else ~/.local/share/<id>; none without $HOME for the last.
std::optional<std::filesystem::path> Data(
    const std::optional<std::filesystem::path>& override = std::nullopt);
// The log file's folder: $XDG_STATE_HOME/<id>, else ~/.local/state/<id>; none without $HOME.
std::optional<std::filesystem::path> State();
// Files that may be thrown away: $XDG_CACHE_HOME/<id>, else ~/.cache/<id>; none without $HOME.
std::optional<std::filesystem::path> Cache();

// Creates the folder and its missing parents readable by this user alone (0700), checks that
// it is a folder of this user and makes an existing one private too; false, with the reason in
// `why`, otherwise.
bool MakePrivateFolder(const std::filesystem::path& folder, std::string& why);
// A filesystem root or the home folder itself: never a folder of the app's own.
bool IsSharedFolder(const std::filesystem::path& folder);

}  // namespace Engine::UserFolders
