#pragma once
// The opacity of a scene object as the user sees it: its canvas group's when it has one, else
// that of its graphic (image or text). An object with neither counts as opaque and ignores sets.
// Tweens and animator tracks of opacity act through this.

#include "engine/core/scene_object.h"

namespace Engine::ObjectOpacity {

float Get(const SceneObject& object);
void Set(SceneObject& object, float opacity);

}  // namespace Engine::ObjectOpacity
