/*
 * Gathers input events between two EndFrame calls into state that readers poll. Edges, key bits
 * and wheel steps build up until EndFrame clears them, while the held flag and both positions
 * carry over to the next frame.
 */
#include "engine/input/input_state.h"

namespace Engine {

void InputState::PointerPressed(Vector2 position) {
    _position = position;
    _pressPosition = position;
    _wentDown = true;
    _moved = true;
    _held = true;
}

void InputState::PointerMoved(Vector2 position) {
    // An event that repeats the old position is no movement, and earlier movement in the frame is
    // kept.
    _moved = _moved || position.x != _position.x || position.y != _position.y;
    _position = position;
}

void InputState::PointerReleased(Vector2 position) {
    _position = position;
    // A press and release between two frames still shows as both edges in the next frame.
    if (_held)
        _wentUp = true;
    _held = false;
}

void InputState::BackPressed() {
    _backWentDown = true;
}

void InputState::KeyPressed(Key key) {
    _keysDown |= Bit(key);
}

void InputState::WheelScrolled(float steps) {
    _wheelSteps += steps;
}

void InputState::EndFrame() {
    _keysDown = 0;
    _wheelSteps = 0;
    _wentDown = false;
    _wentUp = false;
    _backWentDown = false;
    _moved = false;
}

void InputState::Reset() {
    *this = InputState();
}

}  // namespace Engine
