#pragma once
// The input of one frame: the primary pointer (went down, is held, went up, where), the back
// key (went down), the keys that turn pages and move the focus, and the mouse wheel. The window
// feeds it from its events; tests and scripts feed it directly. Edges last for the frame in which
// they were fed; the frame loop clears them at its end.

#include <cstdint>

#include "engine/math/vectors.h"

namespace Engine {

class InputState {
public:
    // BackTab is Shift+Tab; Menu is a gamepad's Start button.
    enum class Key : uint8_t {
        Left,
        Right,
        Up,
        Down,
        PageUp,
        PageDown,
        Return,
        Space,
        Tab,
        BackTab,
        Menu
    };

    void PointerPressed(Vector2 position);
    void PointerMoved(Vector2 position);
    void PointerReleased(Vector2 position);
    void BackPressed();
    void KeyPressed(Key key);
    // Taken by the first reader (the focus moved with it): later ones no longer see it.
    void ConsumeKey(Key key) { _keysDown &= ~Bit(key); }
    // Notches of the wheel: positive away from the player (up), negative towards.
    void WheelScrolled(float steps);

    bool PointerWentDown() const { return _wentDown; }
    bool PointerHeld() const { return _held; }
    bool PointerWentUp() const { return _wentUp; }
    // Where the pointer is (or was last), in window coordinates.
    Vector2 PointerPosition() const { return _position; }
    // The pointer moved (or pressed or released) in this frame.
    bool PointerMovedThisFrame() const { return _moved; }
    // Where the last press began, for telling a tap from a drag.
    Vector2 PressPosition() const { return _pressPosition; }
    bool BackWentDown() const { return _backWentDown; }
    bool KeyWentDown(Key key) const { return (_keysDown & Bit(key)) != 0; }
    bool AnyKeyWentDown() const { return _keysDown != 0; }
    // A press of the whole screen: a tap, or Return, Space or a gamepad's A that no control
    // under the focus took.
    bool TapOrConfirmWentDown() const {
        return _wentDown || KeyWentDown(Key::Return) || KeyWentDown(Key::Space);
    }
    // The notches turned in this frame.
    float WheelSteps() const { return _wheelSteps; }
    // A press, a release or the back key in this frame.
    bool HasEdges() const { return _wentDown || _wentUp || _backWentDown; }

    void EndFrame();
    void Reset();

private:
    Vector2 _position;
    Vector2 _pressPosition;
    bool _wentDown = false;
    bool _held = false;
    bool _wentUp = false;
    bool _backWentDown = false;
    bool _moved = false;
    uint32_t _keysDown = 0;
    float _wheelSteps = 0;

    static uint32_t Bit(Key key) { return 1u << static_cast<unsigned>(key); }
};

namespace Input {
InputState& Current();
}  // namespace Input

}  // namespace Engine
