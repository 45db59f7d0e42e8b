/*
 * Turns pointer events, the control's own flag and the canvas groups above it into one visual
 * state shown as a tint. The pointer handlers change the pressed or hovered flag and then call
 * Refresh, which evaluates the state anew and shows it. Changes made elsewhere are noticed in
 * LateUpdate, by comparing a revision number kept by DrawMarks with the one seen at the last
 * Refresh.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/draw_marks.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

void Selectable::OnCreated() {
    if (!targetGraphic)
        targetGraphic = Owner().GetComponent<Graphic>();
    // Canvas groups and parents can change interactability from outside; the look follows after
    // updates, looked at again only when one of them changed.
    DrawMarks::Install();
    SetTicks(Ticks::LateUpdate);
}

void Selectable::OnEnabled() {
    Refresh();
}

// Dropping both flags here lets the Refresh in OnEnabled start without an old press or hover.
void Selectable::OnDisabled() {
    _pressed = false;
    _hovered = false;
}

void Selectable::LateUpdate() {
    if (_seenInteraction == DrawMarks::InteractionRevision())
        return;
    Refresh();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        _pressed = false;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && UiScene::GroupsAllowInteraction(Owner());
}

// The order of the tests is the priority: a control both hovered and pressed shows Pressed, and an
// unusable one shows Disabled whatever its flags hold.
Selectable::State Selectable::Evaluate() const {
    if (!IsInteractable())
        return State::Disabled;
    if (_pressed)
        return State::Pressed;
    if (_hovered)
        return State::Highlighted;
    return State::Normal;
}

void Selectable::Refresh() {
    // Noted before evaluating, so a revision that moves on during the work is still picked up by
    // the next LateUpdate.
    _seenInteraction = DrawMarks::InteractionRevision();
    SetVisualState(Evaluate());
}

// Leaves the pressed and hovered flags alone, so a state set from outside lasts only until the
// next Refresh.
void Selectable::SetVisualState(State state) {
    _state = state;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    switch (state) {
        case State::Normal:
            graphic->SetStateTint(normalColor);
            break;
        case State::Highlighted:
            graphic->SetStateTint(highlightedColor);
            break;
        case State::Pressed:
            graphic->SetStateTint(pressedColor);
            break;
        case State::Disabled:
            graphic->SetStateTint(disabledColor);
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    _pressed = true;
    EventSystem::Current().SetSelectedObject(&Owner());
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    Refresh();
}

}  // namespace Engine
