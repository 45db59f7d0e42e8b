/*
 * Climbs from the object to its root, putting each parent's name in front.
 */
#include "engine/core/object_path.h"

namespace Engine {

std::string ObjectPath(const SceneObject& object) {
    std::string path;
    for (const SceneObject* at = &object; at; at = at->Parent())
        path.insert(0, "/" + at->Name());
    return path;
}

}  // namespace Engine
