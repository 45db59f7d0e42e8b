#pragma once
// An on/off switch: a click flips it; its graphic (a check mark) shows while it is on.

#include "engine/reflect/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Bind(ClassBuilder<Toggle>& c) {
        c.Base<Selectable>()
            .Field("isOn", &Toggle::isOn)
            .Field("graphic", &Toggle::graphic)
            .Optional()
            .Field("onValueChanged", &Toggle::onValueChanged);
    }

    Weak<Graphic> graphic;
    Event onValueChanged;

    // Set by the layout; changed by clicks and SetIsOn.
    bool isOn = false;

    bool IsOn() const { return isOn; }
    // Tells the handlers only when the value changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnCreated() override;

private:
    void ShowGraphic();
};

}  // namespace Engine
