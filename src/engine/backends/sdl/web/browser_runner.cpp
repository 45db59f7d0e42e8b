#include "engine/backends/sdl/web/browser_runner.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

#include "engine/core/frame_pacing.h"
#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/ui/text_input.h"

namespace Engine::Sdl {

namespace {
// SDL posts this to itself on every poll; it says nothing about the player.
constexpr uint32_t kPollSentinel = 0x7F00;
}  // namespace

BrowserRunner::BrowserRunner(World& world, SdlWindow& window, UiSystems& ui)
    : _world(world), _window(window), _ui(ui) {}

BrowserRunner::~BrowserRunner() {
    SDL_DelEventWatch(&BrowserRunner::WatchEvent, this);
    if (_timer)
        emscripten_clear_timeout(_timer);
    emscripten_cancel_main_loop();
}

void BrowserRunner::Start() {
    SDL_AddEventWatch(&BrowserRunner::WatchEvent, this);
    // 0 frames a second: on the browser's animation frames, at the screen's own rate.
    emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserRunner*>(self)->Tick(); },
                                 this, 0, false);
}

int BrowserRunner::WatchEvent(void* self, SDL_Event* event) {
    if (event->type != kPollSentinel) {
        auto* runner = static_cast<BrowserRunner*>(self);
        runner->_eventCame = true;
        runner->Wake();
    }
    return 0;
}

// The next animation frame decides whether a frame is due: a timer may fire a little before
// the time it was set for, and a frame run then would find nothing to do and ask for another.
void BrowserRunner::Wake() {
    if (!_sleeping)
        return;
    _sleeping = false;
    if (_timer)
        emscripten_clear_timeout(_timer);
    _timer = 0;
    emscripten_resume_main_loop();
}

double BrowserRunner::SecondsToNextFrame(bool keepGoing) const {
    // The frame's app time was taken at its start; the due times are on the same clock.
    const double lastFrame = Time::Current().AppTime();
    const auto next = NextFrameTime(_world, lastFrame, kFrameSeconds, keepGoing);
    if (!next)
        return -1;
    const double now = lastFrame + (emscripten_get_now() - _frameStartMs) / 1000.0;
    return std::max(0.0, *next - now);
}

void BrowserRunner::MeasureAnimationFrames() {
    const double now = emscripten_get_now();
    // The first animation frame after a sleep tells nothing of the screen's rate.
    if (_lastTickMs > 0) {
        const double gap = std::min((now - _lastTickMs) / 1000.0, 4 * kFrameSeconds);
        _animationFrameSeconds += (gap - _animationFrameSeconds) / 8;
    }
    _lastTickMs = now;
}

void BrowserRunner::Tick() {
    MeasureAnimationFrames();
    InputState& input = Input::Current();
    _window.PumpEvents(0, input, TextInput::Current());
    bool due = _frames == 0 || _eventCame;
    _eventCame = false;
    if (_window.TakeNeedsRedraw() && _ui.Canvas()) {
        _ui.Canvas()->Invalidate();
        due = true;
    }
    // A held pointer may be dragging: keep frames coming so the drag follows the finger.
    const bool keepGoing = input.PointerHeld();
    if (!due) {
        // A frame runs on the animation frame nearest its due time: a motion of 30 frames a
        // second takes every second animation frame of a 60 Hz screen, not the first that
        // comes less than a frame before it.
        const double wait = SecondsToNextFrame(keepGoing);
        due = wait >= 0 && wait < _animationFrameSeconds / 2;
    }
    if (due) {
        _frameStartMs = emscripten_get_now();
        _world.RunFrame();
        ++_frames;
        if (_ui.LastFramePresented() && _window.Renderer()->PresentCount() == 1) {
            Log::Info("Window: first frame shown");
            EM_ASM({
                if (Module.onFirstFrame)
                    Module.onFirstFrame();
            });
        }
    }
    const double wait = SecondsToNextFrame(input.PointerHeld());
    if (wait < 0 || wait > 2 * _animationFrameSeconds)
        SleepFor(wait);
}

void BrowserRunner::SleepFor(double seconds) {
    emscripten_pause_main_loop();
    _sleeping = true;
    _lastTickMs = 0;
    if (seconds < 0)
        return;
    _timer = emscripten_set_timeout(
        [](void* self) {
            auto* runner = static_cast<BrowserRunner*>(self);
            runner->_timer = 0;
            runner->Wake();
        },
        seconds * 1000.0, this);
}

}  // namespace Engine::Sdl
