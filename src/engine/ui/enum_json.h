#pragma once
// Enumerations as their names in layouts ("Filled", "MiddleCenter"); an unknown name is an error
// the layout reader reports with its place, never a silent default.

#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

template <class E>
void EnumFromJson(const nlohmann::json& json, E& value,
                  std::initializer_list<std::pair<const char*, E>> names) {
    const std::string name = json.get<std::string>();
    for (const auto& [text, option] : names) {
        if (name == text) {
            value = option;
            return;
        }
    }
    std::string expected;
    for (const auto& entry : names)
        expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
    throw nlohmann::json::other_error::create(
        501, "unknown value '" + name + "', expected one of " + expected, &json);
}

}  // namespace Engine
