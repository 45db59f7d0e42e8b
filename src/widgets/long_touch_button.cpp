/*
 * Times a press frame by frame and, once it has lasted delayTime, ends it through the base
 * button's own release and fires onLongTouch. The flag detectLongTouch ties the handlers together:
 * a press sets it, while release, exit and the firing itself clear it. A click passes only while
 * this object is still the selected one, so the deselection in Update is what holds it back.
 */
#include "widgets/long_touch_button.h"

#include "engine/time/clock.h"
#include "engine/ui/event_system.h"

namespace Kiln::Utility::UI {

void LongTouchButton::OnCreated() {
    Button::OnCreated();
    SetTicks(Engine::Ticks::Both);
}

void LongTouchButton::OnPointerDown(Engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable())
        return;
    detectLongTouch = true;
    elapsedTime = 0;
}

void LongTouchButton::OnPointerUp(Engine::PointerEventData& event) {
    Button::OnPointerUp(event);
    detectLongTouch = false;
}

void LongTouchButton::OnPointerExit(Engine::PointerEventData& event) {
    Button::OnPointerExit(event);
    detectLongTouch = false;
}

void LongTouchButton::Update() {
    if (!detectLongTouch)
        return;
    elapsedTime += static_cast<float>(Engine::Time::Current().DeltaTime());
    if (elapsedTime < delayTime)
        return;
    // Cleared before the event, so that one press fires once. With a delay of 0.5 and frames of
    // 0.2 s it fires on the third frame, at 0.6.
    detectLongTouch = false;
    // Drops the pressed look at once, and the selection, so that the release does not click.
    Engine::PointerEventData pointer = Engine::EventSystem::Current().Pointer();
    Button::OnPointerUp(pointer);
    SetVisualState(State::Normal);
    Engine::EventSystem::Current().SetSelectedObject(nullptr);
    onLongTouch.Invoke();
}

void LongTouchButton::OnPointerClick(Engine::PointerEventData& event) {
    if (Engine::EventSystem::Current().SelectedObject() == &Owner())
        Button::OnPointerClick(event);
}

}  // namespace Kiln::Utility::UI
