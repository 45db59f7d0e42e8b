/*
 * Shows messages through one toast object that is created on first need and then reused. Show
 * finds it through _instance or instantiates the layout, and Present fills the panel and starts
 * HideLater, whose routine id in _hiding lets the next message cancel it.
 */
#include "screens/common/views/toast.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace Kiln::Views {

void Toast::Show(const std::string& message) {
    if (auto* toast = Instance()) {
        toast->Present(message);
        return;
    }
    const auto layout = Engine::Resources::Load<Engine::Layout>(std::string(PrefabPath));
    if (!layout) {
        Engine::Log::Error(
            fmt::format("Toast: cannot load {}; not shown: {}", PrefabPath, message));
        return;
    }
    auto& root = Engine::Instantiate(*layout);
    if (auto* toast = root.GetComponent<Toast>())
        toast->Present(message);
    else
        Engine::Log::Error(fmt::format("Toast: {} has no Toast component", PrefabPath));
}

const std::string& Toast::Message() const {
    // Static, so that the returned reference outlives the call when there is no text.
    static const std::string none;
    const auto* text = _message.Get();
    return text ? text->text.Get() : none;
}

bool Toast::IsShowing() const {
    const auto* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

void Toast::Present(const std::string& message) {
    Engine::Log::Info("Toast: " + message);
    _message->text = message;
    _panel->SetActive(true);
    // Without this the earlier timer would hide the new message too soon: with 4 seconds, one
    // shown at second 3 would vanish after 1.
    if (_hiding != 0)
        StopRoutine(_hiding);
    _hiding = StartRoutine(HideLater(_seconds));
}

Engine::Task<> Toast::HideLater(double seconds) {
    co_await Engine::Delay(seconds);
    _panel->SetActive(false);
    // Zero means no timer is pending, so Present does not stop a finished routine.
    _hiding = 0;
}

void Toast::OnDestroyed() {
    if (_instance.Get() == this)
        _instance.Reset();
}

}  // namespace Kiln::Views
