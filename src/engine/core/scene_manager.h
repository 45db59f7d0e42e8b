#pragma once
// The loaded scenes, the active one (new root objects go there) and the scene that survives
// every change. Loads and unloads advance in the frame loop's start step.
//
// A load in Single mode unloads every other scene once the new one is built; Additive keeps them.
// Unloading a scene deactivates its objects (OnDisabled), then emits sceneUnloaded while they
// still exist, and destroys them at the end of that frame. Order of a Single load's activation:
// sceneUnloaded for each old scene, the new objects' OnCreated/OnEnabled, activeSceneChanged,
// sceneLoaded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_load_operation.h"
#include "engine/core/signal.h"

namespace Engine {

class SceneObject;

class SceneManager {
public:
    // Builds the root objects of the named scene into `scene`; false when there is no such scene
    // (the builder logs why).
    using SceneBuilder = std::function<bool(std::string_view name, Scene& scene)>;

    SceneManager();
    ~SceneManager();

    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }

    Scene& ActiveScene() const { return *_active; }
    bool SetActiveScene(Scene& scene);
    // A loaded scene by name (the surviving scene is not one of them).
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    // An empty scene, loaded at once; tests and the headless app start with one.
    Scene& CreateScene(std::string name);

    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string name, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(Scene& scene);

    // Moves the object's root into the scene that is never unloaded.
    void KeepAcrossScenes(SceneObject& object);
    Scene& SurvivingScene() const { return *_surviving; }

    Signal<Scene&, Scene&> activeSceneChanged;  // previous, new
    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Frame loop: advances the queued operations in order; one held back stops those behind it.
    void Step();
    // Loads or unloads wait for the next frame's step.
    bool HasPendingOperations() const { return !_operations.empty(); }
    // Frees unloaded scenes once their objects are gone (after the destruction step).
    void FreeUnloaded();
    // Destroys every object and scene at once, leaving one empty scene named "Untitled".
    void Reset();
    // Every scene whose objects are in the hierarchy: the loaded ones and the surviving one.
    template <class Visit>
    void ForEachLiveScene(Visit&& visit) const {
        for (const auto& scene : _scenes) {
            if (scene->_loaded)
                visit(*scene);
        }
        visit(*_surviving);
    }

private:
    bool Advance(SceneLoadOperation& operation);
    bool Build(SceneLoadOperation& operation);
    void Activate(SceneLoadOperation& operation);
    void Unload(Scene& scene);
    void ChangeActive(Scene& scene);

    SceneBuilder _builder;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Scene>> _unloaded;
    std::unique_ptr<Scene> _surviving;
    Scene* _active = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> _operations;
};

}  // namespace Engine
