#pragma once
// Told when the event system's selected object becomes or stops being this one; and what keeps
// arrow keys for itself while the focus is on it or inside it (a pager).

#include "engine/input/input_state.h"

namespace Engine {

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class ArrowKeyHandler {
public:
    virtual ~ArrowKeyHandler() = default;
    // The key turns it from where it is now.
    virtual bool TakesKey(InputState::Key key) = 0;
    // The key turns it where it can still turn that way.
    virtual bool TurnsWith(InputState::Key key) = 0;
};

}  // namespace Engine
