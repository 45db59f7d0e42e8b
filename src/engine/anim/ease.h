#pragma once
// The standard easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1
// (back and elastic curves overshoot in between). Layouts name them as written here ("OutCubic").

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// Progress outside 0..1 is clamped first.
float Evaluate(Ease ease, float progress);

std::optional<Ease> EaseFromName(std::string_view name);
std::string_view NameOf(Ease ease);

// A curve's name; an unknown name throws nlohmann's type error, as its own readers do.
void from_json(const nlohmann::json& json, Ease& ease);

}  // namespace Engine
