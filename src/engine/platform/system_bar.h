#pragma once
// The device's status bar: hidden, shown, or shown over the app's content. A desktop window has
// no status bar, so the desktop control only records the state asked for and says so once.

#include <memory>
#include <optional>
#include <string_view>

namespace Engine::Platform {

enum class StatusBarState {
    Unknown = 0,
    Visible = 1,
    VisibleOverContent = 2,
    TranslucentOverContent = 3,
    Hidden = 4,
};

std::string_view NameOf(StatusBarState state);

class SystemBar {
public:
    virtual ~SystemBar() = default;
    virtual void SetStatusBarState(StatusBarState state) = 0;
    // The last state set; none before the first.
    virtual std::optional<StatusBarState> StatusBar() const = 0;
};

class DesktopSystemBar final : public SystemBar {
public:
    void SetStatusBarState(StatusBarState state) override;
    std::optional<StatusBarState> StatusBar() const override { return _state; }

private:
    std::optional<StatusBarState> _state;
};

namespace SystemBars {
// The control in use: the desktop one unless another was installed.
SystemBar& Current();
void Install(std::shared_ptr<SystemBar> bar);
}  // namespace SystemBars

}  // namespace Engine::Platform
