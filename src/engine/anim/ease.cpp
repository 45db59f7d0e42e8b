/*
 * Turns linear progress into eased progress, and curve names into enum values and back. Most
 * curves are written as in-curves and mirrored into their other forms, while the bounce is written
 * directly as an out-curve. Evaluate clamps the input and settles both ends before it picks a
 * curve. One name table serves both lookups, and the JSON reader goes through it as well.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The usual overshoot of the back curves (about 10 %).
constexpr float BackOvershoot = 1.70158f;

// A new curve needs a row here and a larger array size: without a row its name cannot be read, and
// NameOf answers "Linear" for it.
constexpr std::array<std::pair<Ease, std::string_view>, 23> Names{{
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::OutBounce, "OutBounce"},
}};

float Power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}

// An in-curve mirrored into out and in-out forms.
float Out(float (*in)(float), float t) {
    // Flips the curve in both directions: QuadIn at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Each half runs the in-curve at double speed and half height, the second half mirrored.
    // QuadIn at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float SineIn(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float QuadIn(float t) {
    return Power(t, 2);
}
float CubicIn(float t) {
    return Power(t, 3);
}
float QuartIn(float t) {
    return Power(t, 4);
}
float ExpoIn(float t) {
    // The power alone would give 2^-10, about 0.001, at 0, so that end is set by hand.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float CircIn(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float BackIn(float t) {
    // Negative until t reaches about 0.63 (1.70158 / 2.70158), so the value first moves away from
    // its goal: at 0.5 it is about -0.088.
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}

float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // The ends are exact whatever rounding the curve does in between.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return SineIn(t);
        case Ease::OutSine:
            return Out(SineIn, t);
        case Ease::InOutSine:
            return InOut(SineIn, t);
        case Ease::InQuad:
            return QuadIn(t);
        case Ease::OutQuad:
            return Out(QuadIn, t);
        case Ease::InOutQuad:
            return InOut(QuadIn, t);
        case Ease::InCubic:
            return CubicIn(t);
        case Ease::OutCubic:
            return Out(CubicIn, t);
        case Ease::InOutCubic:
            return InOut(CubicIn, t);
        case Ease::InQuart:
            return QuartIn(t);
        case Ease::OutQuart:
            return Out(QuartIn, t);
        case Ease::InOutQuart:
            return InOut(QuartIn, t);
        case Ease::InExpo:
            return ExpoIn(t);
        case Ease::OutExpo:
            return Out(ExpoIn, t);
        case Ease::InOutExpo:
            return InOut(ExpoIn, t);
        case Ease::InCirc:
            return CircIn(t);
        case Ease::OutCirc:
            return Out(CircIn, t);
        case Ease::InOutCirc:
            return InOut(CircIn, t);
        case Ease::InBack:
            return BackIn(t);
        case Ease::OutBack:
            return Out(BackIn, t);
        case Ease::InOutBack:
            return InOut(BackIn, t);
        case Ease::OutBounce:
            return BounceOut(t);
    }
    return t;
}

// The match is exact, case included: "outcubic" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : Names) {
        if (text == name)
            return ease;
    }
    return std::nullopt;
}

std::string_view NameOf(Ease ease) {
    for (const auto& [candidate, text] : Names) {
        if (candidate == ease)
            return text;
    }
    return "Linear";
}

void from_json(const nlohmann::json& json, Ease& ease) {
    const auto found =
        json.is_string() ? EaseFromName(json.get_ref<const std::string&>()) : std::nullopt;
    if (!found) {
        throw nlohmann::json::type_error::create(302, "expected the name of an easing curve",
                                                 &json);
    }
    // Written only after the check, so a rejected name leaves the caller's value as it was.
    ease = *found;
}

}  // namespace Engine
