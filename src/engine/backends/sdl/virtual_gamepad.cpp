/*
 * Turns a button name into a press and a release on a virtual SDL joystick, with the resulting
 * events fed to an InputState. A table maps each name to a controller button or to a full push of
 * the left stick. Attaching must come first: it starts SDL's gamepad support, opens the joystick
 * and drains the events this causes. Each press then sets the joystick's state, pumps, resets the
 * state and pumps again.
 */
#include "engine/backends/sdl/virtual_gamepad.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/backends/sdl/sdl_gamepads.h"
#include "engine/log/log.h"

namespace Engine::Sdl {

namespace {

// A button of 0 or more decides the case, and axis and value are then ignored. StickUp has button
// -1, so it sets LEFTY to -32768, since up is negative in SDL.
struct Control {
    int button = -1;  // an SDL_GameControllerButton, or -1 for the stick
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    int16_t value = 0;
};

const std::map<std::string_view, Control>& Controls() {
    static const std::map<std::string_view, Control> controls = {
        {"A", {SDL_CONTROLLER_BUTTON_A}},
        {"B", {SDL_CONTROLLER_BUTTON_B}},
        {"Start", {SDL_CONTROLLER_BUTTON_START}},
        {"Up", {SDL_CONTROLLER_BUTTON_DPAD_UP}},
        {"Down", {SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
        {"Left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
        {"Right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
        {"LeftShoulder", {SDL_CONTROLLER_BUTTON_LEFTSHOULDER}},
        {"RightShoulder", {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}},
        {"StickUp", {-1, SDL_CONTROLLER_AXIS_LEFTY, -32768}},
        {"StickDown", {-1, SDL_CONTROLLER_AXIS_LEFTY, 32767}},
        {"StickLeft", {-1, SDL_CONTROLLER_AXIS_LEFTX, -32768}},
        {"StickRight", {-1, SDL_CONTROLLER_AXIS_LEFTX, 32767}},
    };
    return controls;
}

}  // namespace

// Defined here so that the header needs no SDL types; the destructor must therefore stay in this
// file too, where the type is complete.
struct VirtualGamepad::Device {
    int index = -1;
    SDL_Joystick* joystick = nullptr;
    SdlGamepads pads;
};

const std::vector<std::string_view>& VirtualGamepad::ButtonNames() {
    // Built once from the table, so the names come in the map's sorted order, and the views stay
    // valid because they point at string literals.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, control] : Controls())
            all.push_back(name);
        return all;
    }();
    return names;
}

std::unique_ptr<VirtualGamepad> VirtualGamepad::Attach() {
    if (!SdlGamepads::Start())
        return nullptr;
    auto device = std::make_unique<Device>();
    // As many axes and buttons as SDL's controller enums have, so Press can pass those enum values
    // straight on as joystick indices. No hats: the D-pad is made of buttons.
    device->index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device->index < 0) {
        Log::Error(fmt::format("the virtual gamepad cannot be attached: {}", SDL_GetError()));
        return nullptr;
    }
    device->joystick = SDL_JoystickOpen(device->index);
    if (!device->joystick) {
        Log::Error(fmt::format("the virtual gamepad cannot be opened: {}", SDL_GetError()));
        // No VirtualGamepad owns the device yet, so its destructor will not detach it.
        SDL_JoystickDetachVirtual(device->index);
        return nullptr;
    }
    std::unique_ptr<VirtualGamepad> pad(new VirtualGamepad(std::move(device)));
    // Its arrival, as a real pad's plugging in.
    InputState unused;
    pad->Pump(unused);
    return pad;
}

VirtualGamepad::VirtualGamepad(std::unique_ptr<Device> device) : _device(std::move(device)) {}

VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickClose(_device->joystick);
    SDL_JoystickDetachVirtual(_device->index);
}

// Empties SDL's whole event queue, so events of other kinds are taken from it as well.
void VirtualGamepad::Pump(InputState& input) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        _device->pads.Feed(event, input);
}

bool VirtualGamepad::Press(std::string_view button, InputState& input) {
    const auto found = Controls().find(button);
    if (found == Controls().end()) {
        Log::Error(fmt::format("the gamepad has no button {}", button));
        return false;
    }
    const Control& control = found->second;
    SDL_Joystick* joystick = _device->joystick;
    const bool set = control.button >= 0
                         ? SDL_JoystickSetVirtualButton(joystick, control.button, 1) == 0
                         : SDL_JoystickSetVirtualAxis(joystick, control.axis, control.value) == 0;
    if (!set) {
        Log::Error(fmt::format("the virtual gamepad did not take {}: {}", button, SDL_GetError()));
        return false;
    }
    // The press must be pumped before the release is set: the second state would otherwise
    // overwrite the first before SDL reported it.
    Pump(input);
    if (control.button >= 0)
        SDL_JoystickSetVirtualButton(joystick, control.button, 0);
    else
        SDL_JoystickSetVirtualAxis(joystick, control.axis, 0);
    Pump(input);
    return true;
}

}  // namespace Engine::Sdl
