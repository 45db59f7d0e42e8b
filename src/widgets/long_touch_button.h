#pragma once
// A button that also tells of a press held for a while: once per press, after delayTime. The
// release after a long touch does not click, and leaving the button before then cancels it.

#include "engine/reflect/class_builder.h"
#include "engine/reflect/event.h"
#include "engine/ui/button.h"

namespace Kiln::Utility::UI {

class LongTouchButton final : public Engine::Button {
public:
    static void Bind(Engine::ClassBuilder<LongTouchButton>& c) {
        c.Base<Engine::Button>()
            .Field("delayTime", &LongTouchButton::delayTime)
            .Field("onLongTouch", &LongTouchButton::onLongTouch);
    }

    float delayTime = 0.5f;
    Engine::Event onLongTouch;

    bool IsMeasuring() const { return detectLongTouch; }

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerExit(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    bool detectLongTouch = false;
    float elapsedTime = 0;
};

}  // namespace Kiln::Utility::UI
