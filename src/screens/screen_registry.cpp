/*
 * Keeps one process-wide table of registered screens, sorted by name, which Add fills and Find
 * searches by bisection.
 */
#include "screens/screen_registry.h"

#include <algorithm>

#include "engine/log/log.h"

namespace Kiln::Controllers::Main::Screens {

namespace {
std::vector<Registered>& Table() {
    static std::vector<Registered> table;
    return table;
}
}  // namespace

std::string QualifiedName(std::string_view name) {
    return "Kiln.Controllers.Main." + std::string(name);
}

const std::vector<Registered>& All() {
    return Table();
}

// The pointer leads into the vector itself, so a later Add may leave it dangling; look the screen
// up again rather than keep it.
const Registered* Find(std::string_view name) {
    const auto& all = Table();
    const auto it = std::lower_bound(
        all.begin(), all.end(), name,
        [](const Registered& screen, std::string_view key) { return screen.name < key; });
    // lower_bound gives the first name not less than the key, which may be a different name or the
    // end.
    return it != all.end() && it->name == name ? &*it : nullptr;
}

// Kept in the order of names, whichever group registers first.
void Add(Registered screen) {
    auto& all = Table();
    const auto at = std::lower_bound(
        all.begin(), all.end(), screen.name,
        [](const Registered& other, const std::string& key) { return other.name < key; });
    if (at != all.end() && at->name == screen.name) {
        Engine::Log::Error("screen '" + screen.name + "' is registered twice");
        return;
    }
    all.insert(at, std::move(screen));
}

}  // namespace Kiln::Controllers::Main::Screens
