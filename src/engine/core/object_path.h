#pragma once
// Where an object sits in its scene, written as the layouts write node paths, for reports that
// must point at one node among many of the same name.

#include <string>

#include "engine/core/scene_object.h"

namespace Engine {

// "/Navigation/HomeController/Menu/Button": the names from the root down.
std::string ObjectPath(const SceneObject& object);

}  // namespace Engine
