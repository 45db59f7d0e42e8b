#pragma once
// Shows where the keyboard's or gamepad's focus is: the `_ring` node (its looks come from the
// layout, in the theme's colours) laid over the focused control, `_margin` outside its edges,
// and hidden while the ring is not shown. Belongs on a canvas of its own above the others.

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

class FocusRing : public Component {
public:
    static void Bind(ClassBuilder<FocusRing>& c) {
        c.Field("_ring", &FocusRing::_ring).Field("_margin", &FocusRing::_margin);
    }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    Weak<SceneObject> _ring;
    float _margin = 6;
};

}  // namespace Engine
