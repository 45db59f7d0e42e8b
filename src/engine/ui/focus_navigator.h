#pragma once
// Plays the UI without a pointer: a focus over the controls a tap could reach right now (what the
// hit test finds at a control's centre is the control, so a dialog's cover hides the page
// beneath), moved by the arrow keys to the nearest one in that direction and by Tab and
// Shift+Tab in reading order, pressed with Return or Space. The ring shows from the first key and
// hides when the pointer moves. A focus that falls out of reach (a dialog opened over it) is
// kept, and given back once it can be reached again (the dialog closed). While the focus is on or
// inside something that keeps arrow keys (a pager), those keys are left to it. The Menu key
// (a gamepad's Start) presses the reachable control marked MenuShortcut.

#include <optional>
#include <vector>

#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/geometry.h"

namespace Engine {

namespace FocusGeometry {

// The target nearest to `from` in `direction` (a unit step along one axis, canvas units, y up):
// only targets ahead of it count, and those off its line are farther.
std::optional<size_t> Nearest(const std::vector<RectF>& targets, size_t from, Vector2 direction);
// Indices of the targets as a page is read: rows from the top, each from the left.
std::vector<size_t> ReadingOrder(const std::vector<RectF>& targets);

}  // namespace FocusGeometry

class FocusNavigator {
public:
    static FocusNavigator& Current();

    // The frame loop's pointer step, after the event system.
    void Process(World& world, InputState& input);

    SceneObject* Focused() const { return _focused.Get(); }
    bool RingShown() const { return _ringShown && _focused; }
    // Forgets the focus (a new test, a restarted app).
    void Reset();

private:
    struct Target {
        SceneObject* object;
        RectF rect;
    };
    std::vector<Target> Reachable(World& world) const;
    // Keeps the focus on something reachable: the old focus given back, else the first control.
    void Settle(const std::vector<Target>& targets);
    static size_t FirstFocus(const std::vector<Target>& targets);
    // Every moving key pressed is one a reachable pager turns with.
    bool OnlyPagingKeys(const std::vector<Target>& targets, const InputState& input) const;
    bool KeptAtFocus(const std::vector<Target>& targets, InputState::Key key) const;
    void Move(const std::vector<Target>& targets, InputState::Key key);
    void Press(SceneObject& object, const RectF& rect);
    // A gamepad's Start: the reachable control marked as the menu's.
    void PressMenu(World& world);

    Weak<SceneObject> _focused;
    // Focuses put aside while out of reach, latest last.
    std::vector<Weak<SceneObject>> _putAside;
    bool _ringShown = false;
    // Chosen for the player, not by them: a focus put aside that comes back in reach wins.
    bool _focusedByDefault = false;
};

}  // namespace Engine
