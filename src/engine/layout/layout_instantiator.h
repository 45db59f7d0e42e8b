#pragma once
// Turns a read layout into scene objects, in three passes: build every node with its components
// and plain values; resolve node and component references, handler calls and injected managers;
// then attach the tree, which gives its components OnCreated and OnEnabled (parents first).

#include "engine/core/scene_manager.h"
#include "engine/layout/layout.h"

namespace Engine {

class Injector;
class Scene;
class SceneObject;

struct InstantiateOptions {
    SceneObject* parent = nullptr;  // none: a root of the active scene
    Injector* injector = nullptr;   // none: injected fields stay empty
    bool inactive = false;          // attach the root switched off (no hooks until activated)
};

// The new root object of a layout (LayoutKind::Layout).
SceneObject& Instantiate(const Layout& layout, const InstantiateOptions& options = {});
// Puts a scene file's roots into `scene`; they stay inactive until the scene is loaded.
void InstantiateScene(const SceneLayout& scene, Scene& target, Injector* injector);
// The scene manager's builder: scene "Main" from the scene file at resource path "Scenes/Main".
SceneManager::SceneBuilder LayoutSceneBuilder(Injector* injector);

}  // namespace Engine
