#pragma once
// The shipped "StatusBarHidden" data asset: whether the status bar is hidden and how a visible
// one looks. Applied once at start-up; nothing changes the status bar afterwards.

#include <optional>
#include <string>

#include "engine/platform/system_bar.h"

namespace Kiln::Services {

class StatusBarHidden {
public:
    enum class Style { Default = 0, Translucent = 1, Opaque = 2 };

    bool HideStatusBar = false;
    Style style = Style::Default;

    static std::string GetResourcePath() { return "StatusBarHidden"; }
    // The packaged asset; none, with an error line, when it is missing or unreadable.
    static std::optional<StatusBarHidden> Load();

    // The state this setting asks for; none for a style outside the table (nothing changes).
    std::optional<Engine::Platform::StatusBarState> RequestedState() const;
    // What the asset does when it becomes enabled.
    void OnEnable(Engine::Platform::SystemBar& bar) const;
};

}  // namespace Kiln::Services
