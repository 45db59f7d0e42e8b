#pragma once
// Runs the frame loop without a window: each frame moves the virtual clock by a fixed step, then
// runs one frame. Installs its clock as the app's clock.

#include <functional>
#include <memory>

#include "engine/time/clock.h"

namespace Engine {
class World;
}

namespace Engine {

class HeadlessRunner {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit HeadlessRunner(
        double frameSeconds = DefaultFrameSeconds,
        DateTime start = DateTime::FromCivil({2026, 1, 1}).value_or(DateTime()));

    VirtualClock& Clock() { return *_clock; }
    double FrameSeconds() const { return _frameSeconds; }

    void RunFrames(int count = 1);
    // Frames until at least `seconds` of app time have passed. SkipIdle leaves out the frames in
    // which nothing is due (as the window does), on the same steps: the frames that run come at
    // the same app times as without skipping, so a script sees the same game, only sooner.
    enum class Frames { Every, SkipIdle };
    void RunFor(double seconds, Frames frames = Frames::Every);
    // Frames until the condition holds (checked before each frame); false if it still does not
    // after `maxFrames`.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // `seconds` of app time paced as the window paces its frames: a frame only when one is due
    // (at most one per frame step), the clock jumping over the time between. The frames run.
    int RunPaced(double seconds);

private:
    double _frameSeconds;
    std::shared_ptr<VirtualClock> _clock;
};

}  // namespace Engine
