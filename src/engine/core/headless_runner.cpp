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

void HeadlessRunner::RunFor(double seconds) {
    const double end = _clock->AppTime() + seconds - 1e-9;
    while (_clock->AppTime() < end)
        RunFrames(1);
}

int HeadlessRunner::RunPaced(double seconds) {
    World& world = World::Current();
    const double end = _clock->AppTime() + seconds;
    int frames = 0;
    for (;;) {
        const double last = _clock->AppTime();
        const auto next = NextFrameTime(world, last, _frameSeconds, false);
        if (!next || *next > end + 1e-9) {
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
