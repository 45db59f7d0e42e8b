/*
 * Turns hex strings and JSON values into colours. from_json passes strings to FromHex, reads
 * arrays itself, and throws a JSON exception for a form it does not accept.
 */
#include "engine/render/color.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha keeps its 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // Seven characters run k from 0 to 2, nine from 0 to 3; the length check above keeps both
    // indices inside the text.
    for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        const int high = HexDigit(text[1 + k * 2]);
        const int low = HexDigit(text[2 + k * 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The digits "80" make 8 * 16 + 0 = 128, a channel of about 0.502.
        channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void from_json(const nlohmann::json& json, Color& color) {
    if (json.is_string()) {
        const auto parsed = Color::FromHex(json.get<std::string>());
        if (!parsed)
            throw nlohmann::json::other_error::create(501, "expected a colour like \"#rrggbb\"",
                                                      &json);
        color = *parsed;
        return;
    }
    // A value that is not an array of numbers already throws here, before the length is looked at.
    const auto channels = json.get<std::vector<float>>();
    if (channels.size() != 3 && channels.size() != 4) {
        throw nlohmann::json::other_error::create(501, "expected [r, g, b] or [r, g, b, a]", &json);
    }
    color = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

}  // namespace Engine
