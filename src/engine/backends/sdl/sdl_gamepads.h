#pragma once
// Gamepads through SDL's game controller API, as keys for the engine: the D-pad and the left
// stick move the focus, A presses, B is the back key, the shoulder buttons turn pages and Start
// opens the menu. Pads are opened as they are plugged in and closed as they are pulled out.

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/input/input_state.h"

namespace Engine::Sdl {

class SdlGamepads {
public:
    // Starts SDL's game controller subsystem; false, with a warning, where it cannot.
    static bool Start();

    // Takes the pad events among SDL's; false for any other event.
    bool Feed(const SDL_Event& event, InputState& input);

private:
    struct Stick {
        // The direction the stick was last pushed past the threshold, until it comes back.
        std::optional<InputState::Key> x;
        std::optional<InputState::Key> y;
    };
    void Moved(SDL_JoystickID pad, SDL_GameControllerAxis axis, int16_t value, InputState& input);

    std::map<SDL_JoystickID, std::shared_ptr<SDL_GameController>> _pads;
    std::map<SDL_JoystickID, Stick> _sticks;
};

}  // namespace Engine::Sdl
