#pragma once
// Freezing a controller: its pointer hit testing, switched for a whole object tree.

#include "engine/core/scene_object.h"

// Enables or disables every raycaster in the tree, inactive objects included.
void SetPointerHitTesting(Engine::SceneObject& tree, bool enabled);
