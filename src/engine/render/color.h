#pragma once
// A colour with opacity, each channel 0 to 1.

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#rrggbb" or "#rrggbbaa"; none for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Layouts write colours as "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels 0 to 1.
void from_json(const nlohmann::json& json, Color& color);

}  // namespace Engine
