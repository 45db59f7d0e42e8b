/*
 * Get and Set look for the canvas group first and the graphic second, so a value written is read
 * back from the same component.
 */
#include "framework/object_opacity.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace ObjectOpacity {

float Get(const Engine::SceneObject& object) {
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>()) return group->alpha;
    if (const auto* graphic = object.GetComponent<Engine::Graphic>()) return graphic->color.a;
    return 1;
}

// With neither component nothing is stored, and Get still returns 1.
void Set(Engine::SceneObject& object, float opacity) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) {
        group->alpha = opacity;
    } else if (auto* graphic = object.GetComponent<Engine::Graphic>()) {
        graphic->color.a = opacity;
    }
}

}  // namespace ObjectOpacity
