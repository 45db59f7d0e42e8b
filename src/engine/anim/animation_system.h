#pragma once
// The frame loop's tweens-and-animators step: moves every tween, then every enabled animator, by
// the frame's time. One per app; it hooks itself into the world the first time it is used, so
// tweens and animators run in any app or test without set-up.

#include <optional>
#include <vector>

#include "engine/anim/tween_runner.h"
#include "engine/core/connection.h"
#include "engine/core/weak.h"

namespace Engine {

class Animator;

class AnimationSystem {
public:
    static AnimationSystem& Current();
    // Steps with the current world; its app context makes the one it holds.
    AnimationSystem();

    TweenRunner& Tweens() { return _tweens; }
    // Animators join while enabled.
    void Join(Animator& animator);
    void Leave(Animator& animator);

    // The step itself, with the frame's time.
    void Step(double deltaSeconds);
    // Something moves: a playing tween or an animator whose state has not come to rest. An idle
    // window may sleep while this is false.
    bool IsAnimating() const;
    // The app time of the next frame the tweens and animators need (a due source of the world).
    std::optional<double> NextDue() const;

private:
    TweenRunner _tweens;
    std::vector<Weak<Animator>> _animators;
    Connection _step;
    Connection _due;
    double _lastStep = 0;  // app time of the last step
};

}  // namespace Engine
