/*
 * Sets the flag on the raycasters present at the time of the call; one added to the tree later
 * keeps its own state.
 */
#include "framework/hit_testing.h"

#include "engine/ui/graphic_raycaster.h"

void SetPointerHitTesting(Engine::SceneObject& tree, bool enabled) {
    for (auto* raycaster : tree.GetComponentsInChildren<Engine::GraphicRaycaster>(true)) {
        raycaster->SetEnabled(enabled);
    }
}
