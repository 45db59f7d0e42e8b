#pragma once
// Making tweens of a scene object's opacity (ObjectOpacity), scale and position (the rect
// transform's anchored position), linear unless eased. The start value is the one the target has
// now; the tween belongs to the target object and is dropped with it.

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/scene_object.h"
#include "engine/math/vectors.h"

namespace Engine::Tweens {

Tween Opacity(SceneObject& target, float to, double seconds);
Tween Scale(SceneObject& target, Vector3 to, double seconds);
Tween Position(SceneObject& target, Vector2 to, double seconds);
// Any value from `from` to `to`, given to `set`, for as long as `owner` lives.
Tween Value(Object& owner, float from, float to, double seconds, std::function<void(float)> set);

// Kills every tween made for the object (not those of its children).
void KillTweensOf(const Object& target);

}  // namespace Engine::Tweens
