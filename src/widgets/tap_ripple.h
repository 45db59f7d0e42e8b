#pragma once
// The tap effect's ring: grows and fades out each time its object becomes active, so that a
// reused effect plays again from the start.

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"

namespace Kiln::Utility::UI {

class TapRipple final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<TapRipple>& c) {
        c.Field("_ring", &TapRipple::_ring)
            .Field("_seconds", &TapRipple::_seconds)
            .Field("_startScale", &TapRipple::_startScale)
            .Field("_endScale", &TapRipple::_endScale);
    }

protected:
    void OnEnabled() override;

private:
    Engine::Task<> Play();
    void Show(float progress);

    Engine::Weak<Engine::Image> _ring;
    float _seconds = 0.45f;
    float _startScale = 0.4f;
    float _endScale = 1.3f;
};

}  // namespace Kiln::Utility::UI
