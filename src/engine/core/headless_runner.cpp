/*
 * Drives the current world on a virtual clock, which is moved before each frame so that the frame
 * sees its own new time. The run methods differ in which steps get a frame: each one, only those
 * with something due, or frames placed at the due times themselves.
 */
#include "engine/core/headless_runner.h"

#include "engine/core/frame_pacing.h"
#include "engine/core/world.h"

namespace Engine {

HeadlessRunner::HeadlessRunner(double frameSeconds, DateTime start)
    : _frameSeconds(frameSeconds), _clock(std::make_shared<VirtualClock>(start)) {
    Time::Install(_clock);
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _clock->Advance(_frameSeconds);
        World::Current().RunFrame();
    }
}

void HeadlessRunner::RunFor(double seconds, Frames frames) {
    // The slack absorbs rounding from adding up steps, so one second at 1/60 does not run a 61st
    // frame.
    const double end = _clock->AppTime() + seconds - 1e-9;
    if (frames == Frames::Every) {
        while (_clock->AppTime() < end)
            RunFrames(1);
        return;
    }
    World& world = World::Current();
    while (_clock->AppTime() < end) {
        // The steps up to the one at which something is due (or the last), then that frame.
        const double start = _clock->AppTime();
        const std::optional<double> due = world.NextDue();
        int steps = 1;
        // With steps of 0.1 from 0 and something due at 0.35, steps reaches 4 and the frame runs
        // at 0.4. With nothing due it counts on to the first step at or past the end.
        for (double at = start + _frameSeconds; at < end && (!due || at < *due - 1e-9);
             at += _frameSeconds) {
            ++steps;
        }
        _clock->AdvanceSteps(_frameSeconds, steps);
        world.RunFrame();
    }
}

int HeadlessRunner::RunPaced(double seconds) {
    World& world = World::Current();
    const double end = _clock->AppTime() + seconds;
    int frames = 0;
    for (;;) {
        const double last = _clock->AppTime();
        const auto next = NextFrameTime(world, last, _frameSeconds, false);
        if (!next || *next > end + 1e-9) {
            // The clock still moves to the end when no further frame fits, so the full time passes
            // even without a frame.
            _clock->Advance(end - last);
            return frames;
        }
        _clock->Advance(*next - last);
        world.RunFrame();
        ++frames;
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        RunFrames(1);
    }
    return condition();
}

}  // namespace Engine
