#pragma once
// A gamepad made of SDL's virtual joystick, for headless runs: its buttons are pressed and
// released as a player would, and what SDL reports for them goes through the same translation
// as a real pad's (SdlGamepads), so a script plays with a gamepad without one plugged in.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/input_state.h"

namespace Engine::Sdl {

class SdlGamepads;

class VirtualGamepad {
public:
    // A, B, Start, Up, Down, Left, Right (the D-pad), LeftShoulder, RightShoulder, and StickUp,
    // StickDown, StickLeft, StickRight (the left stick pushed all the way).
    static const std::vector<std::string_view>& ButtonNames();

    // None, with an error line, when SDL cannot make one.
    static std::unique_ptr<VirtualGamepad> Attach();
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Presses and lets go of `button`, feeding what the pad reports to `input`. False, with an
    // error line, for a name not among ButtonNames or a pad SDL does not answer for.
    bool Press(std::string_view button, InputState& input);

private:
    struct Device;
    explicit VirtualGamepad(std::unique_ptr<Device> device);
    void Pump(InputState& input);

    std::unique_ptr<Device> _device;
};

}  // namespace Engine::Sdl
