#pragma once
// The game's window: resizable, high-DPI aware, with SDL's hardware renderer (the software one
// when there is no other). Translates SDL's events for the engine: mouse and first finger as the
// primary pointer in canvas units, Escape and the Android back button as the back key, text and
// IME composition for input fields, gamepads (SdlGamepads). F11 switches full screen on and off.

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/sdl_gamepads.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/input/input_state.h"
#include "engine/platform/window_placement.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/text_input.h"

namespace Engine::Sdl {

enum class VideoStart { Started, NoDisplay, Failed };

struct WindowOptions {
    std::string title;
    // The size when nothing is remembered; x and y none: centred.
    Platform::WindowPlacement placement;
    // A PNG picture for the window's icon; empty: none.
    std::string iconPng;
    // Runs when the display is lost, just before the process ends (see X11Watch).
    std::function<void()> onDisplayLost;
};

class SdlWindow {
public:
    // Starts SDL's video. NoDisplay when there is no display to open a window on (and SDL would
    // only fall back to an invisible driver); Failed, with an error line, for anything else.
    static VideoStart StartVideo();
    // The screens' areas in the desktop's coordinates (after StartVideo).
    static std::vector<Platform::WindowRect> Screens();
    // The first screen's area less the desktop's panels (after StartVideo); none when SDL
    // cannot tell.
    static std::optional<Platform::WindowRect> UsableArea();
    // None, with an error line, when the window cannot open.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    // Starts the video too; none, with an error line, when it or the window fails.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, SizeI size);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    const std::shared_ptr<SdlRenderer>& Renderer() const { return _renderer; }

    // Waits up to `timeoutMs` for the first event (0: does not wait, -1: until one comes), then
    // feeds every pending event. False once the window was asked to close or was destroyed by
    // another program.
    bool PumpEvents(int timeoutMs, InputState& input, TextInputState& text);
    // The window was exposed or resized since the last call: the next frame must be drawn.
    bool TakeNeedsRedraw() { return std::exchange(_needsRedraw, false); }

    // The window was destroyed by another program rather than asked to close.
    bool Destroyed() const;

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Where the window is and how big, as it was last shown as a window (not full screen): the
    // position is its frame's, as a new window's position is taken, the size its content's.
    Platform::WindowRect WindowedRect() const;

private:
    explicit SdlWindow(std::shared_ptr<SDL_Window> window);
    void Feed(const SDL_Event& event, InputState& input, TextInputState& text);
    void FollowTextInput(const TextInputState& text);
    void SetIcon(const std::string& png);
    Vector2 ToCanvas(float windowX, float windowY) const;
    // The content's place and size (SDL's window position), not its frame's.
    Platform::WindowRect ContentRect() const;

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SdlRenderer> _renderer;
    SdlGamepads _gamepads;
    // The windowed place, content and frame, kept while full screen hides it.
    std::optional<Platform::WindowRect> _beforeFullscreen;
    std::optional<Platform::WindowRect> _framedBeforeFullscreen;
    bool _needsRedraw = true;
    bool _textInputOn = false;
    bool _closed = false;
};

}  // namespace Engine::Sdl
