#pragma once
// The linear scale and fade transitions of dialogs and covers, over app time, owned by the
// component that starts them: they stop when it dies.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace TransitionTweens {

// Horizontal and vertical scale of the target towards `to`.
void Scale(Engine::Component& owner, Engine::SceneObject& target, float to, double seconds,
           std::function<void()> done = nullptr);
// Opacity (ObjectOpacity) of the target towards `to`.
void Fade(Engine::Component& owner, Engine::SceneObject& target, float to, double seconds,
          std::function<void()> done = nullptr);

}  // namespace TransitionTweens
