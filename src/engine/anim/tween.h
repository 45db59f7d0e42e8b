#pragma once
// A handle to a running tween. Copies refer to the same tween; every call on a tween that has
// completed, been killed or lost its target does nothing. Settings apply from the next frame, so
// they may be chained right after making the tween:
//
//   Tweens::Scale(window, {1, 1, 1}, 0.2).SetEase(Ease::OutCubic).OnComplete([] { ... });

#include <functional>

#include "engine/anim/ease.h"
#include "engine/anim/tween_runner.h"

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : _id(id) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // `rounds` below 0: forever.
    Tween& SetLoops(int rounds, LoopType type = LoopType::Restart);
    // Called once when the tween reaches its end (not when it is killed or its target dies).
    Tween& OnComplete(std::function<void()> onComplete);
    // Frames a second it asks of an idle window (0, the default: every frame). A gentle endless
    // loop reads the same at 30 and costs half.
    Tween& SetFramesPerSecond(double framesPerSecond);

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause();
    void Play();
    void Kill();
    void Complete();

private:
    TweenId _id = 0;
};

}  // namespace Engine
