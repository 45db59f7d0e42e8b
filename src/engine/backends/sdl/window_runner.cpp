#include "engine/backends/sdl/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/ui/text_input.h"

namespace Engine::Sdl {

WindowRunner::WindowRunner(World& world, SdlWindow& window, UiSystems& ui)
    : _world(world), _window(window), _ui(ui) {}

void WindowRunner::Run(const WindowRunOptions& options) {
    const uint64_t start = SDL_GetTicks64();
    uint64_t frameStart = start;
    bool busy = true;
    for (;;) {
        InputState& input = Input::Current();
        // A held pointer may be dragging: keep frames coming so the drag follows the finger.
        const bool moving = busy || input.PointerHeld();
        const double budget = moving ? options.frameSeconds : options.idleTickSeconds;
        const uint64_t now = SDL_GetTicks64();
        const double elapsed = static_cast<double>(now - frameStart) / 1000.0;
        const int waitMs = static_cast<int>(std::ceil(std::max(0.0, budget - elapsed) * 1000.0));
        if (!_window.PumpEvents(waitMs, input, TextInput::Current()))
            return;
        if (_window.TakeNeedsRedraw() && _ui.Canvas())
            _ui.Canvas()->Invalidate();
        frameStart = SDL_GetTicks64();
        _world.RunFrame();
        ++_frames;
        busy = _ui.LastFramePresented();
        if (busy && _window.Renderer()->PresentCount() == 1)
            Log::Info("Window: first frame shown");
        if (options.runSeconds > 0 &&
            static_cast<double>(SDL_GetTicks64() - start) / 1000.0 >= options.runSeconds) {
            return;
        }
    }
}

}  // namespace Engine::Sdl
