#pragma once
// The frame loop in a window. While something moves it runs at up to 60 frames a second; when a
// frame showed nothing new it waits for events with a timeout (the idle tick), so an idle window
// costs next to nothing while every-frame updates and due routines still run several times a
// second (a clock text that changes once a second changes on time).

#include <cstdint>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/world.h"
#include "engine/ui/ui_systems.h"

namespace Engine::Sdl {

struct WindowRunOptions {
    double frameSeconds = 1.0 / 60;
    double idleTickSeconds = 0.1;
    // Stop after this much real time; 0 runs until the window closes.
    double runSeconds = 0;
};

class WindowRunner {
public:
    WindowRunner(World& world, SdlWindow& window, UiSystems& ui);

    void Run(const WindowRunOptions& options);
    uint64_t Frames() const { return _frames; }

private:
    World& _world;
    SdlWindow& _window;
    UiSystems& _ui;
    uint64_t _frames = 0;
};

}  // namespace Engine::Sdl
