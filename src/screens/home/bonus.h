#pragma once
// The home screen's bonus button: starts the first bonus period when the home screen is first
// shown, and shows the button once a minute has passed since the last gift.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"

namespace Kiln::Views::Home {

class Bonus final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<Bonus>& c) {
        c.Field("_button", &Bonus::_button).Required();
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Kept apart from this component's own object, which must stay active to keep polling.
    Engine::Weak<Engine::SceneObject> _button;
};

}  // namespace Kiln::Views::Home
