/*
 * Runs scale and opacity transitions as coroutines that take one step per frame. Scale and Fade
 * read the target's present value as the start and give Run the matching setter.
 */
#include "framework/transition_tweens.h"

#include <algorithm>

#include "engine/async/awaitables.h"
#include "engine/core/weak.h"
#include "engine/time/clock.h"
#include "framework/object_opacity.h"

namespace TransitionTweens {

namespace {

using Apply = std::function<void(Engine::SceneObject&, float)>;

// Arguments are taken by value because the coroutine goes on after its caller has returned.
Engine::Task<> Run(Engine::Weak<Engine::SceneObject> target, float from, float to, double seconds,
                   Apply apply, std::function<void()> done) {
    const double start = Engine::Time::Current().AppTime();
    for (double progress = 0; progress < 1;) {
        co_await Engine::NextFrame{};
        // A target destroyed between frames ends the routine without calling `done`.
        if (!target) co_return;
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives progress 0.25 and value 0.75.
        // The cap stops a late frame overshooting; a duration of zero or less finishes on the next
        // frame.
        progress = seconds > 0 ? std::min(1.0, (Engine::Time::Current().AppTime() - start) / seconds)
                               : 1.0;
        apply(*target, from + (to - from) * float(progress));
    }
    if (done) done();
}

void SetScale(Engine::SceneObject& object, float scale) {
    object.Rect().localScale.x = scale;
    object.Rect().localScale.y = scale;
}

}  // namespace

void Scale(Engine::Component& owner, Engine::SceneObject& target, float to, double seconds,
           std::function<void()> done) {
    owner.StartRoutine(Run(&target, target.Rect().localScale.x, to, seconds, SetScale,
                           std::move(done)));
}

void Fade(Engine::Component& owner, Engine::SceneObject& target, float to, double seconds,
          std::function<void()> done) {
    owner.StartRoutine(Run(&target, ObjectOpacity::Get(target), to, seconds, ObjectOpacity::Set,
                           std::move(done)));
}

}  // namespace TransitionTweens
