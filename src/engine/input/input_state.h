#pragma once
// The input of one frame: the primary pointer (went down, is held, went up, where) and the back
// key (went down). The window feeds it from its events; tests and scripts feed it directly.
// Edges last for the frame in which they were fed; the frame loop clears them at its end.

#include "engine/core/vectors.h"

namespace Engine {

class InputState {
public:
    void PointerPressed(Vector2 position);
    void PointerMoved(Vector2 position);
    void PointerReleased(Vector2 position);
    void BackPressed();

    bool PointerWentDown() const { return _wentDown; }
    bool PointerHeld() const { return _held; }
    bool PointerWentUp() const { return _wentUp; }
    // Where the pointer is (or was last), in window coordinates.
    Vector2 PointerPosition() const { return _position; }
    // Where the last press began, for telling a tap from a drag.
    Vector2 PressPosition() const { return _pressPosition; }
    bool BackWentDown() const { return _backWentDown; }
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
};

namespace Input {
InputState& Current();
}  // namespace Input

}  // namespace Engine
