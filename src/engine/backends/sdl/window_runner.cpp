/*
 * Runs world frames until the event pump reports the end or the run's time is used up, sleeping in
 * the event wait between them. Real time comes from SDL's millisecond ticks while due times are
 * app time, so the wait is found by adding the ticks since the last frame's start to that frame's
 * app time. Each pass pumps events, passes on a redraw request, then runs one frame. Counters
 * saved when the pointer goes up are subtracted at the end for one log line.
 */
#include "engine/backends/sdl/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/frame_pacing.h"
#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/ui/text_input.h"

namespace Engine::Sdl {

namespace {
double SecondsBetween(uint64_t fromTicks, uint64_t toTicks) {
    return static_cast<double>(toTicks - fromTicks) / 1000.0;
}
}  // namespace

WindowRunner::WindowRunner(World& world, SdlWindow& window, UiSystems& ui)
    : _world(world), _window(window), _ui(ui) {}

int WindowRunner::WaitMilliseconds(const WindowRunOptions& options, uint64_t frameStartTicks,
                                   bool keepGoing, uint64_t startTicks) const {
    // The frame's app time was taken at its start; the due times are on the same clock.
    const double lastFrame = Time::Current().AppTime();
    auto next = NextFrameTime(_world, lastFrame, options.frameSeconds, keepGoing);
    if (options.runSeconds > 0) {
        // The end of the run as app time: with 10 s to run, the last frame 3 s after the start and
        // its app time 3.2, it is 3.2 + 10 - 3 = 10.2.
        const double stop =
            lastFrame + options.runSeconds - SecondsBetween(startTicks, frameStartTicks);
        next = std::min(next.value_or(stop), stop);
    }
    if (!next)
        return -1;
    const double now = lastFrame + SecondsBetween(frameStartTicks, SDL_GetTicks64());
    // Rounded up, so 12.3 ms left waits 13 and is not cut short of the due time. A due time
    // already past gives 0, since a negative number would mean waiting for an event.
    return static_cast<int>(std::ceil(std::max(0.0, *next - now) * 1000.0));
}

// What the frames since the last tap cost, for the benchmark's table of screens left open.
struct WindowRunner::SinceTap {
    uint64_t ticks = 0;
    uint64_t frames = 0;
    uint64_t presents = 0;
    uint64_t pixels = 0;
};

WindowRunner::SinceTap WindowRunner::Now() const {
    const CanvasRenderer* canvas = _ui.Canvas();
    return {SDL_GetTicks64(), _frames, canvas ? canvas->PresentCount() : 0,
            canvas ? canvas->PixelsDrawn() : 0};
}

void WindowRunner::LogSinceTap(const SinceTap& tap) const {
    const SinceTap now = Now();
    const double seconds = SecondsBetween(tap.ticks, now.ticks);
    const uint64_t presents = now.presents - tap.presents;
    Log::Info(
        fmt::format("Window: since the last tap {:.1f} s, {} frames, {} presented, {} "
                    "pixels drawn a presented frame",
                    seconds, now.frames - tap.frames, presents,
                    presents ? (now.pixels - tap.pixels) / presents : 0));
}

void WindowRunner::Run(const WindowRunOptions& options) {
    const uint64_t start = SDL_GetTicks64();
    uint64_t frameStart = start;
    SinceTap tap = Now();
    const auto stop = [&] { LogSinceTap(tap); };
    for (;;) {
        InputState& input = Input::Current();
        // A held pointer may be dragging: keep frames coming so the drag follows the finger.
        const bool keepGoing = input.PointerHeld();
        // Before the first frame there is no last frame to count from, so it runs without a wait.
        const int waitMs =
            _frames == 0 ? 0 : WaitMilliseconds(options, frameStart, keepGoing, start);
        if (!_window.PumpEvents(waitMs, input, TextInput::Current()))
            return stop();
        // Saved before the frame that handles the release, so that frame's cost is counted too.
        if (input.PointerWentUp())
            tap = Now();
        if (_window.TakeNeedsRedraw() && _ui.Canvas())
            _ui.Canvas()->Invalidate();
        frameStart = SDL_GetTicks64();
        _world.RunFrame();
        ++_frames;
        if (_ui.LastFramePresented() && _window.Renderer()->PresentCount() == 1)
            Log::Info("Window: first frame shown");
        if (options.runSeconds > 0 && SecondsBetween(start, SDL_GetTicks64()) >= options.runSeconds)
            return stop();
    }
}

}  // namespace Engine::Sdl
