/*
 * Makes each tween from a closure that blends a start and an end value. The start is read when the
 * tween is made, and the runner later calls the closure with eased progress.
 */
#include "engine/anim/tweens.h"

#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/anim/object_opacity.h"

namespace Engine::Tweens {

namespace {

// Progress outside 0..1 is carried on past the ends, which lets back curves overshoot: from 1 to 2
// at 1.1 gives 2.1.
float Lerp(float from, float to, float progress) {
    return from + (to - from) * progress;
}

Tween Make(Object& target, double seconds, std::function<void(float)> apply) {
    return Tween(AnimationSystem::Current().Tweens().Add(
        TweenSpec{Weak<Object>(target), std::move(apply), seconds}));
}

}  // namespace

Tween Opacity(SceneObject& target, float to, double seconds) {
    const float from = ObjectOpacity::Get(target);
    // The plain pointer relies on the weak target passed to Make: the runner checks it before
    // applying a value.
    return Make(target, seconds, [object = &target, from, to](float progress) {
        ObjectOpacity::Set(*object, Lerp(from, to, progress));
    });
}

Tween Scale(SceneObject& target, Vector3 to, double seconds) {
    const Vector3 from = target.Rect().localScale;
    return Make(target, seconds, [object = &target, from, to](float progress) {
        object->Rect().localScale = {Lerp(from.x, to.x, progress), Lerp(from.y, to.y, progress),
                                     Lerp(from.z, to.z, progress)};
    });
}

Tween Position(SceneObject& target, Vector2 to, double seconds) {
    const Vector2 from = target.Rect().anchoredPosition;
    return Make(target, seconds, [object = &target, from, to](float progress) {
        object->Rect().anchoredPosition = {Lerp(from.x, to.x, progress),
                                           Lerp(from.y, to.y, progress)};
    });
}

Tween Value(Object& owner, float from, float to, double seconds, std::function<void(float)> set) {
    // The owner only limits the tween's life; `set` alone decides where the value goes.
    return Make(owner, seconds, [from, to, set = std::move(set)](float progress) {
        set(Lerp(from, to, progress));
    });
}

void KillTweensOf(const Object& target) {
    AnimationSystem::Current().Tweens().KillTweensOf(target);
}

}  // namespace Engine::Tweens
