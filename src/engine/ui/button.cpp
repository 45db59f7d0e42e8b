/*
 * Passes a pointer click on to the onClick handlers while the button is interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace Engine
