/*
 * Keeps the on/off flag and the check graphic in step, with clicks and code both going through
 * SetIsOn.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::OnCreated() {
    Selectable::OnCreated();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn == on)
        return;
    isOn = on;
    ShowGraphic();
    // Invoked last, so handlers find the flag and graphic already updated.
    if (notify)
        onValueChanged.Invoke();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.Get())
        check->SetEnabled(isOn);
}

}  // namespace Engine
