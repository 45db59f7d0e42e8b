/*
 * Puts the destructor where SceneObject is a complete type, which deleting the owned roots needs.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

}  // namespace Engine
