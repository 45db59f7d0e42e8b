#pragma once
// Puts the animation components in the class registry ("Engine.Animator",
// "Engine.TweenAnimation"), so that layouts can create them. Call it at start-up, before the
// first layout is read; safe to call more than once.

namespace Engine {
void RegisterAnimationClasses();
}  // namespace Engine
