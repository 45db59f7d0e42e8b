#pragma once
// The base of controls: interactable or not (by its own flag and by the canvas groups above),
// and a visual state that tints its target graphic: normal, highlighted, pressed, disabled.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selection_handlers.h"

namespace Engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    static void Bind(ClassBuilder<Selectable>& c) {
        c.Field("interactable", &Selectable::_interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Optional()
            .Field("normalColor", &Selectable::normalColor)
            .Field("highlightedColor", &Selectable::highlightedColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor);
    }

    // Tinted by the state; a graphic on the same object when the layout names none.
    Weak<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag, its object active, its canvas groups allowing it.
    bool IsInteractable() const;
    State CurrentState() const { return _state; }
    // Shows a state at once (a long touch drops the pressed look).
    void SetVisualState(State state);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    State Evaluate() const;
    void Refresh();

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    State _state = State::Normal;
    uint64_t _seenInteraction = ~uint64_t(0);
};

}  // namespace Engine
