/*
 * Reads the status bar setting from a JSON data asset and applies it to the system bar. Load
 * checks both fields before building the object, RequestedState turns them into a platform state,
 * and OnEnable passes that state on if there is one.
 */
#include "services/status_bar_hidden.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace Kiln::Services {

using Engine::Platform::StatusBarState;

std::optional<StatusBarHidden> StatusBarHidden::Load() {
    using Engine::Resources::ResourceKind;
    const auto path = Engine::Resources::FindResource(GetResourcePath(), ResourceKind::Data);
    const auto text = path ? Engine::Resources::ReadFile(*path) : std::nullopt;
    if (!text) {
        Engine::Log::Error("StatusBarHidden: the asset is missing");
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so ends in the error branch below.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // The object test must stay first, since value() throws on other JSON types. A missing key
    // falls back to a null value, which fails the type test just as a wrong type does.
    if (!document.is_object() || !document.value("HideStatusBar", nlohmann::json()).is_boolean() ||
        !document.value("style", nlohmann::json()).is_number_integer()) {
        Engine::Log::Error(
            "StatusBarHidden: the asset needs \"HideStatusBar\" (true or false) and \"style\" (a "
            "whole number)");
        return std::nullopt;
    }
    StatusBarHidden asset;
    asset.HideStatusBar = document["HideStatusBar"].get<bool>();
    // A number outside the enum is kept as it is: style 7 passes Load, matches no case in
    // RequestedState and leaves the bar unchanged.
    asset.style = static_cast<Style>(document["style"].get<int>());
    return asset;
}

std::optional<StatusBarState> StatusBarHidden::RequestedState() const {
    // Hiding wins over the style, which then has no effect.
    if (HideStatusBar)
        return StatusBarState::Hidden;
    switch (style) {
        case Style::Default:
        case Style::Opaque:
            return StatusBarState::Visible;
        case Style::Translucent:
            return StatusBarState::TranslucentOverContent;
    }
    return std::nullopt;
}

void StatusBarHidden::OnEnable(Engine::Platform::SystemBar& bar) const {
    if (const auto state = RequestedState())
        bar.SetStatusBarState(*state);
}

}  // namespace Kiln::Services
