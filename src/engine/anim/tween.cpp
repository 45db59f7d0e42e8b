/*
 * Passes each call on a tween handle to the tween runner of the current animation system. The
 * handle holds only an id, so the settings and progress live in the runner, and copies of a handle
 * act on the same tween.
 */
#include "engine/anim/tween.h"

#include <utility>

#include "engine/anim/animation_system.h"

namespace Engine {

namespace {
// Asked for on every call instead of being kept, so a handle holds no reference to a system.
TweenRunner& Runner() {
    return AnimationSystem::Current().Tweens();
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    Runner().SetEase(_id, ease);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    Runner().SetDelay(_id, seconds);
    return *this;
}

Tween& Tween::SetLoops(int rounds, LoopType type) {
    Runner().SetLoops(_id, rounds, type);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    Runner().SetOnComplete(_id, std::move(onComplete));
    return *this;
}

Tween& Tween::SetFramesPerSecond(double framesPerSecond) {
    Runner().SetFramesPerSecond(_id, framesPerSecond);
    return *this;
}

bool Tween::IsActive() const {
    return Runner().IsActive(_id);
}
bool Tween::IsPlaying() const {
    return Runner().IsPlaying(_id);
}
void Tween::Pause() {
    Runner().SetPaused(_id, true);
}
void Tween::Play() {
    Runner().SetPaused(_id, false);
}
void Tween::Kill() {
    Runner().Kill(_id);
}
void Tween::Complete() {
    Runner().Complete(_id);
}

}  // namespace Engine
