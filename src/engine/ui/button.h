#pragma once
// A button: calls its click handlers when pressed and released on it while interactable.

#include "engine/reflect/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
public:
    static void Bind(ClassBuilder<Button>& c) {
        c.Base<Selectable>().Field("onClick", &Button::onClick);
    }

    Event onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace Engine
