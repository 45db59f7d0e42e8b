#pragma once
// The game's window: resizable, high-DPI aware, with SDL's hardware renderer (the software one
// when there is no other). Translates SDL's events for the engine: mouse and first finger as the
// primary pointer in canvas units, Escape and the Android back button as the back key, text and
// IME composition for input fields.

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/input/input_state.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/text_input.h"

namespace Engine::Sdl {

class SdlWindow {
public:
    // None, with an error line, when SDL's video cannot start or the window cannot open.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, SizeI size);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    const std::shared_ptr<SdlRenderer>& Renderer() const { return _renderer; }

    // Waits up to `timeoutMs` for the first event (0: does not wait), then feeds every pending
    // event. False once the window was asked to close.
    bool PumpEvents(int timeoutMs, InputState& input, TextInputState& text);
    // The window was exposed or resized since the last call: the next frame must be drawn.
    bool TakeNeedsRedraw() { return std::exchange(_needsRedraw, false); }

private:
    explicit SdlWindow(std::shared_ptr<SDL_Window> window);
    void Feed(const SDL_Event& event, InputState& input, TextInputState& text);
    void FollowTextInput(const TextInputState& text);
    Vector2 ToCanvas(float windowX, float windowY) const;

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SdlRenderer> _renderer;
    bool _needsRedraw = true;
    bool _textInputOn = false;
    bool _closed = false;
};

}  // namespace Engine::Sdl
