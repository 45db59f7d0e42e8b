#include "engine/anim/animation_classes.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

// A call rather than static initialisers: a class registered only by a static initialiser in a
// static library vanishes when nothing else links its object file.
void RegisterAnimationClasses() {
    static const bool registered = [] {
        RegisterClass<Animator>("Engine.Animator");
        RegisterClass<TweenAnimation>("Engine.TweenAnimation");
        return true;
    }();
    (void)registered;
}

}  // namespace Engine
