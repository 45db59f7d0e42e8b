/*
 * Reads and writes opacity through one component, looked up again on each call, with the canvas
 * group taking precedence.
 */
#include "engine/anim/object_opacity.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine::ObjectOpacity {

float Get(const SceneObject& object) {
    if (const auto* group = object.GetComponent<CanvasGroup>())
        return group->alpha;
    if (const auto* graphic = object.GetComponent<Graphic>())
        return graphic->color->a;
    return 1;
}

void Set(SceneObject& object, float opacity) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = opacity;
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        // The colour is assigned as a whole instead of having its alpha written in place.
        graphic->color = graphic->color->WithAlpha(opacity);
    }
}

}  // namespace Engine::ObjectOpacity
