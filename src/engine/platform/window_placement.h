#pragma once
// Where the game's window was and how big, kept in the preference store between runs. A position
// that no current screen shows (a monitor unplugged since) is dropped, so the window never
// opens out of sight.

#include <optional>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace Engine::Platform {

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    int width = 0;
    int height = 0;
    // None: let the desktop place the window.
    std::optional<int> x;
    std::optional<int> y;
    bool operator==(const WindowPlacement&) const = default;
};

// The remembered placement, none when nothing (or nothing sensible) is stored. The position is
// kept only when enough of the window's top (its title bar) lies on one of `screens`.
std::optional<WindowPlacement> LoadWindowPlacement(PreferenceStore& store,
                                                   const std::vector<WindowRect>& screens);
void SaveWindowPlacement(PreferenceStore& store, const WindowRect& window);

// The first start's window: the canvas's shape at about 85% of `usable`'s height (a desktop's
// area without its panels), never larger than the canvas's own size, centred in `usable`.
WindowPlacement FirstWindowPlacement(const WindowRect& usable);

// True when a strip at the top of `window` overlaps one of `screens` enough to grab it.
bool ReachableOnAScreen(const WindowRect& window, const std::vector<WindowRect>& screens);

}  // namespace Engine::Platform
