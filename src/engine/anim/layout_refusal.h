#pragma once
// Animation states and tracks read from a layout refuse a bad value the same way: as JSON's own
// type error, so that the layout reader names the node and the place.

#include <string>

#include <nlohmann/json.hpp>

namespace Engine::AnimationLayout {

[[noreturn]] inline void Refuse(const std::string& what, const nlohmann::json& where) {
    throw nlohmann::json::type_error::create(302, what, &where);
}

}  // namespace Engine::AnimationLayout
