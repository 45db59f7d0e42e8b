#pragma once
// The frame loop in a window, driven by deadlines: it sleeps in the event wait until an event
// comes or the world's earliest due thing (a routine's wait, a tween, a clock label's next
// change, a due source) is reached, and runs no frame while nothing is due. While something
// moves it runs at up to 60 frames a second.

#include <cstdint>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/world.h"
#include "engine/ui/ui_systems.h"

namespace Engine::Sdl {

struct WindowRunOptions {
    double frameSeconds = 1.0 / 60;
    // Stop after this much real time; 0 runs until the window closes.
    double runSeconds = 0;
};

class WindowRunner {
public:
    WindowRunner(World& world, SdlWindow& window, UiSystems& ui);

    void Run(const WindowRunOptions& options);
    uint64_t Frames() const { return _frames; }

private:
    struct SinceTap;
    SinceTap Now() const;
    void LogSinceTap(const SinceTap& tap) const;
    // Milliseconds to wait for an event before the next frame; -1: until an event.
    int WaitMilliseconds(const WindowRunOptions& options, uint64_t frameStartTicks, bool keepGoing,
                         uint64_t startTicks) const;

    World& _world;
    SdlWindow& _window;
    UiSystems& _ui;
    uint64_t _frames = 0;
};

}  // namespace Engine::Sdl
