#pragma once
// Starting helper programs of the desktop (notifier, browser opener) with an argument vector:
// no shell ever sees the arguments, so nothing in them is interpreted.

#include <sys/types.h>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform {

// Finds `program` on $PATH (or checks it directly when it holds a '/').
bool FindInPath(const std::string& program);

// Starts `arguments[0]` (searched on $PATH) with these arguments, detached from the game (own
// session and process group, standard streams on /dev/null, working in /), so it outlives the
// game and never becomes its zombie; with `environment` ("NAME=value") in place of the game's.
// Returns its pid once it has exec'd; -1, with errno set, when it could not be started
// (including a failed exec).
pid_t SpawnDetached(const std::vector<std::string>& arguments,
                    const std::optional<std::vector<std::string>>& environment = std::nullopt);

// Runs `arguments[0]` (searched on $PATH), waits for it and returns what it wrote to standard
// output; none when it could not be started or did not exit with 0.
std::optional<std::string> OutputOf(const std::vector<std::string>& arguments);

}  // namespace Engine::Platform
