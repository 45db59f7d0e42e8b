#pragma once
// Small value types of positions and sizes; layouts write them as JSON arrays.

#include <nlohmann/json.hpp>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

// [x, y] and [x, y, z]; a wrong shape throws nlohmann's type error, as its own readers do.
void from_json(const nlohmann::json& json, Vector2& value);
void to_json(nlohmann::json& json, const Vector2& value);
void from_json(const nlohmann::json& json, Vector3& value);
void to_json(nlohmann::json& json, const Vector3& value);

}  // namespace Engine
