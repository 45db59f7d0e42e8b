#pragma once
// The home screen's bonus button: starts the first bonus period when the home screen is first
// shown, and shows the button once a minute has passed since the last gift.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/time/date_time.h"

namespace Kiln::Views::Home {

class Bonus final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<Bonus>& c) { c.Field("_button", &Bonus::_button); }

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Kept apart from this component's own object, which must stay active to keep polling.
    Engine::Weak<Engine::SceneObject> _button;
    // When a stored last gift far ahead of the clock was first seen; it stays stored as it is.
    std::optional<Engine::DateTime> _aheadFoundAt;
};

}  // namespace Kiln::Views::Home
