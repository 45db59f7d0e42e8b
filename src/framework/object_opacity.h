#pragma once
// The opacity of a scene object as the user sees it: its canvas group's when it has one, else
// that of its graphic (image or text). An object with neither counts as opaque.

#include "engine/core/scene_object.h"

namespace ObjectOpacity {

float Get(const Engine::SceneObject& object);
void Set(Engine::SceneObject& object, float opacity);

}  // namespace ObjectOpacity
