#pragma once
// The frame loop in a browser tab. A page must never block, so the browser calls this on its
// animation frames; a frame runs only when an event came or something is due, on the animation
// frame nearest its due time. When nothing is due within the next two animation frames, it stops
// asking for them and sleeps on a timer until the next due time, or until the next event wakes
// it.

#include <cstdint>

#include <SDL.h>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/world.h"
#include "engine/ui/ui_systems.h"

namespace Engine::Sdl {

class BrowserRunner {
public:
    BrowserRunner(World& world, SdlWindow& window, UiSystems& ui);
    ~BrowserRunner();
    BrowserRunner(const BrowserRunner&) = delete;
    BrowserRunner& operator=(const BrowserRunner&) = delete;

    // Hands the loop to the browser and returns; the runner must outlive the page's run.
    void Start();
    uint64_t Frames() const { return _frames; }

private:
    static constexpr double kFrameSeconds = 1.0 / 60;

    void Tick();
    // Keeps the time between the browser's animation frames, which follow the screen's rate.
    void MeasureAnimationFrames();
    // Seconds until the next frame is due; negative when only an event can bring one.
    double SecondsToNextFrame(bool keepGoing) const;
    void SleepFor(double seconds);
    void Wake();
    static int WatchEvent(void* self, SDL_Event* event);

    World& _world;
    SdlWindow& _window;
    UiSystems& _ui;
    uint64_t _frames = 0;
    double _frameStartMs = 0;
    double _lastTickMs = 0;  // 0: the first animation frame since a sleep is to come
    double _animationFrameSeconds = kFrameSeconds;
    bool _eventCame = false;
    bool _sleeping = false;
    long _timer = 0;
};

}  // namespace Engine::Sdl
