/*
 * Reads and writes vectors as JSON arrays of numbers. Both readers run the same shape check before
 * assigning, so a rejected value leaves the target vector unchanged.
 */
#include "engine/math/vectors.h"

namespace Engine {

namespace {
void RequireNumbers(const nlohmann::json& json, size_t count, const char* what) {
    // The array test is needed beside the length: size() also counts the keys of an object, so
    // {"x": 1, "y": 2} would pass for two.
    if (!json.is_array() || json.size() != count) {
        throw nlohmann::json::type_error::create(302, std::string("expected ") + what, &json);
    }
    for (const auto& item : json) {
        if (!item.is_number()) {
            throw nlohmann::json::type_error::create(302, std::string("expected ") + what, &json);
        }
    }
}
}  // namespace

void from_json(const nlohmann::json& json, Vector2& value) {
    RequireNumbers(json, 2, "[x, y]");
    value = {json[0].get<float>(), json[1].get<float>()};
}

void to_json(nlohmann::json& json, const Vector2& value) {
    json = {value.x, value.y};
}

void from_json(const nlohmann::json& json, Vector3& value) {
    RequireNumbers(json, 3, "[x, y, z]");
    value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

void to_json(nlohmann::json& json, const Vector3& value) {
    json = {value.x, value.y, value.z};
}

}  // namespace Engine
