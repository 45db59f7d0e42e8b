/*
 * Turns SDL controller events into single key presses on the input state. Buttons map straight to
 * keys, while stick movement goes through a two-threshold check that makes one press of each push.
 * Open pads and stick states are both kept by SDL's instance id, so several pads work side by
 * side, and both are dropped when a pad is removed.
 */
#include "engine/backends/sdl/sdl_gamepads.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Sdl {

namespace {

using Key = InputState::Key;

// A stick pushed this far is a press; it must come back below the lower mark before the next.
constexpr int16_t kPushed = 16000;
// The gap stops a stick trembling around one mark from pressing repeatedly. Readings of 17000,
// 12000, 20000 give one press; only after one such as 7000 does 17000 press again.
constexpr int16_t kReleased = 8000;

// B is not here because it goes to the input state as a back press, not as a key.
std::optional<Key> KeyOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::PageUp;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::PageDown;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Menu;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool SdlGamepads::Start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(fmt::format("gamepads cannot be used: {}", SDL_GetError()));
        return false;
    }
    return true;
}

bool SdlGamepads::Feed(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event `which` is a device index, but the removal, button and axis events
            // carry the instance id, so the pad is stored under that.
            SDL_GameController* raw = SDL_GameControllerOpen(event.cdevice.which);
            if (!raw) {
                Log::Warning(fmt::format("a gamepad cannot be opened: {}", SDL_GetError()));
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(raw));
            // Closes the pad when its entry is erased or replaced.
            _pads[id] = std::shared_ptr<SDL_GameController>(raw, SDL_GameControllerClose);
            const char* name = SDL_GameControllerName(raw);
            Log::Info(fmt::format("Gamepad: {} plugged in", name ? name : "a pad"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_pads.erase(event.cdevice.which) > 0)
                Log::Info("Gamepad: pulled out");
            _sticks.erase(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B)
                input.BackPressed();
            else if (const auto key = KeyOf(event.cbutton.button))
                input.KeyPressed(*key);
            return true;
        // Taken but without effect: only presses are passed on.
        case SDL_CONTROLLERBUTTONUP:
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Moved(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                  event.caxis.value, input);
            return true;
        default:
            return false;
    }
}

void SdlGamepads::Moved(SDL_JoystickID pad, SDL_GameControllerAxis axis, int16_t value,
                        InputState& input) {
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
    // Each axis holds its own direction, so a diagonal push can press two keys.
    auto& held = horizontal ? _sticks[pad].x : _sticks[pad].y;
    if (value > -kReleased && value < kReleased) {
        held.reset();
        return;
    }
    // Still held from the last press, or between the two marks: no new press.
    if (held || (value > -kPushed && value < kPushed))
        return;
    // SDL's y axis grows downwards.
    held = horizontal ? (value > 0 ? Key::Right : Key::Left) : (value > 0 ? Key::Down : Key::Up);
    input.KeyPressed(*held);
}

}  // namespace Engine::Sdl
