/*
 * Drives the tweens and the joined animators from one step of the world's frame, and tells the
 * world when the next animation frame is due. Animators enter through Join and go through Leave;
 * they are held by weak handles, so a destroyed one is dropped at the next Step. Step also records
 * its time, from which NextDue counts.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation_classes.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace Engine {

AnimationSystem::AnimationSystem()
    : _step(World::Current().AddSystem(FrameStep::Animation,
                                       [this] { Step(Time::Current().DeltaTime()); })),
      _due(World::Current().AddDueSource([this] { return NextDue(); })) {
    RegisterAnimationClasses();
}

void AnimationSystem::Join(Animator& animator) {
    const Weak<Animator> handle(animator);
    // A repeated Join must add nothing, or Step would advance the same animator twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), handle) == _animators.end()) {
        _animators.push_back(handle);
    }
}

void AnimationSystem::Leave(Animator& animator) {
    std::erase(_animators, Weak<Animator>(animator));
}

void AnimationSystem::Step(double deltaSeconds) {
    _lastStep = Time::Current().AppTime();
    _tweens.Step(deltaSeconds);
    std::erase_if(_animators, [](const Weak<Animator>& animator) { return !animator; });
    // Advancing may activate or deactivate objects, which makes animators join or leave.
    const auto animators = _animators;
    for (const auto& animator : animators) {
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(deltaSeconds);
    }
}

std::optional<double> AnimationSystem::NextDue() const {
    // The shortest gap wins: with 0.05 from the tweens, 0.02 from an animator and a last step at
    // 10, the next frame is due at 10.02.
    std::optional<double> interval = _tweens.FrameInterval();
    for (const auto& animator : _animators) {
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        if (const auto gap = animator->FrameInterval())
            interval = interval ? std::min(*interval, *gap) : *gap;
    }
    if (!interval)
        return std::nullopt;
    return _lastStep + *interval;
}

bool AnimationSystem::IsAnimating() const {
    if (_tweens.PlayingCount() > 0)
        return true;
    return std::any_of(_animators.begin(), _animators.end(), [](const Weak<Animator>& animator) {
        return animator && animator->IsActiveAndEnabled() && animator->IsAnimating();
    });
}

}  // namespace Engine
