/*
 * Gives status bar states their names for the log and keeps the last state requested on a desktop,
 * where setting one changes nothing on screen.
 */
#include "engine/platform/system_bar.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Platform {

std::string_view NameOf(StatusBarState state) {
    switch (state) {
        case StatusBarState::Unknown:
            return "Unknown";
        case StatusBarState::Visible:
            return "Visible";
        case StatusBarState::VisibleOverContent:
            return "VisibleOverContent";
        case StatusBarState::TranslucentOverContent:
            return "TranslucentOverContent";
        case StatusBarState::Hidden:
            return "Hidden";
    }
    // Reached only by a value outside the enumerators, such as a 7 cast to the type.
    return "Unknown";
}

void DesktopSystemBar::SetStatusBarState(StatusBarState state) {
    // `_state` is empty only before the first call, so it doubles as the "already logged" mark and
    // must be tested before it is assigned.
    if (!_state)
        Log::Info(
            fmt::format("Status bar: {} (a desktop window has none to change)", NameOf(state)));
    _state = state;
}

}  // namespace Engine::Platform
