/*
 * Keeps the scenes and takes loads and unloads through a queue. A request just appends an
 * operation; Step later advances it, and a load goes through Build, which fills a scene outside
 * the list, then Activate, which moves it in. Unload clears the loaded flag, lets the objects
 * react and parks the scene until its roots are gone. Root objects derive their activity from that
 * flag, so it has to change before they are refreshed.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace Engine {

// The surviving scene stays out of _scenes, so Single loads and the last-scene check pass over it.
// It is marked loaded because roots are active only in a loaded scene.
SceneManager::SceneManager() : _surviving(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _surviving->_loaded = true;
    CreateScene("Untitled");
}

SceneManager::~SceneManager() = default;

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene._loaded || &scene == _surviving.get()) {
        Log::Error("cannot make scene '" + scene.Name() + "' active: it is not loaded");
        return false;
    }
    ChangeActive(scene);
    return true;
}

void SceneManager::ChangeActive(Scene& scene) {
    if (_active == &scene)
        return;
    Scene* previous = _active;
    // Set before the signal, so listeners that ask for the active scene get the new one.
    _active = &scene;
    if (previous)
        activeSceneChanged.Emit(*previous, scene);
}

// When several loaded scenes share a name, the one added first is returned.
Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->_loaded && scene->Name() == name)
            return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        if (scene->_loaded)
            scenes.push_back(scene.get());
    }
    return scenes;
}

Scene& SceneManager::CreateScene(std::string name) {
    auto& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    scene._loaded = true;
    if (!_active)
        _active = &scene;
    return scene;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string name,
                                                                 LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_name = std::move(name);
    operation->_mode = mode;
    _operations.push_back(operation);
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_kind = SceneLoadOperation::Kind::Unload;
    operation->_name = scene.Name();
    // Held weakly, since the scene may be gone before the operation's turn; the copied name still
    // serves the error message then.
    operation->_scene = &scene;
    _operations.push_back(operation);
    return operation;
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    SceneObject& root = object.Root();
    if (root._scene == _surviving.get())
        return;
    if (!root._scene) {
        Log::Error("cannot keep '" + root.Name() + "' across scenes: it is in no scene");
        return;
    }
    std::unique_ptr<SceneObject> owned = root.Detach();
    // Detach cleared the scene pointer, and the refresh below reads it to decide whether the root
    // is active. A root coming from another loaded scene keeps its state, so no hooks run.
    root._scene = _surviving.get();
    _surviving->_roots.push_back(std::move(owned));
    root.RefreshActivity();
}

void SceneManager::Step() {
    // Operations queued from inside this step wait for the next frame.
    const size_t count = _operations.size();
    size_t finished = 0;
    // With A finished, B held back and C behind it, the loop stops at 1: A is erased, B and C
    // stay. Indexing anew each round stays valid when a listener queues an operation and the
    // vector grows.
    while (finished < count && Advance(*_operations[finished]))
        ++finished;
    _operations.erase(_operations.begin(),
                      _operations.begin() + static_cast<std::ptrdiff_t>(finished));
}

bool SceneManager::Advance(SceneLoadOperation& operation) {
    if (operation._kind == SceneLoadOperation::Kind::Unload) {
        Scene* scene = operation._scene.Get();
        // An unloaded scene exists until its roots are gone, so the handle alone is not enough: a
        // second unload queued for the same scene fails on the flag.
        if (!scene || !scene->_loaded) {
            Log::Error("cannot unload scene '" + operation._name + "': it is not loaded");
            operation._failed = true;
        } else if (LoadedScenes().size() == 1) {
            Log::Error("cannot unload scene '" + operation._name + "': it is the only one loaded");
            operation._failed = true;
        } else {
            Unload(*scene);
        }
        operation._progress = 1;
        operation._done = true;
        return true;
    }
    // A load held back returns here every frame; the scene it already built keeps the builder from
    // running again.
    if (!operation._building && !operation._scene.Get() && !Build(operation)) {
        operation._progress = 1;
        operation._failed = true;
        operation._done = true;
        return true;
    }
    if (!operation._allowActivation)
        return false;
    Activate(operation);
    return true;
}

bool SceneManager::Build(SceneLoadOperation& operation) {
    // The scene is not loaded yet, so objects the builder puts into it stay inactive and get no
    // hooks. If the builder fails, the scene is freed with whatever it holds.
    auto scene = std::make_unique<Scene>(operation._name);
    if (!_builder || !_builder(operation._name, *scene)) {
        Log::Error("cannot load scene '" + operation._name + "'");
        return false;
    }
    operation._scene = scene.get();
    operation._building = std::move(scene);
    operation._progress = 0.9f;
    return true;
}

void SceneManager::Activate(SceneLoadOperation& operation) {
    Scene& scene = *_scenes.emplace_back(std::move(operation._building));
    Scene* previous = _active;
    const bool becomesActive =
        operation._mode == LoadSceneMode::Single || !_active || !_active->_loaded;
    if (becomesActive)
        _active = &scene;  // announced once the scene is in
    if (operation._mode == LoadSceneMode::Single) {
        for (Scene* old : LoadedScenes())
            Unload(*old);
    }
    scene._loaded = true;
    // Over a copy: a root may leave for the surviving scene while it is being activated.
    for (SceneObject* root : scene.RootObjects())
        root->RefreshActivity();
    // The previous scene can still be passed to listeners after its unload, which parks it rather
    // than freeing it.
    if (becomesActive && previous && previous != &scene)
        activeSceneChanged.Emit(*previous, scene);
    sceneLoaded.Emit(scene, operation._mode);
    operation._progress = 1;
    operation._done = true;
}

void SceneManager::Unload(Scene& scene) {
    scene._loaded = false;
    for (SceneObject* root : scene.RootObjects())
        root->RefreshActivity();
    if (_active == &scene) {
        // This scene's flag is already cleared, so it cannot be chosen again; the earliest of the
        // remaining loaded scenes takes over.
        const auto loaded = LoadedScenes();
        if (!loaded.empty())
            ChangeActive(*loaded.front());
    }
    sceneUnloaded.Emit(scene);
    Lifecycle& lifecycle = World::Current().GetLifecycle();
    for (size_t i = 0; i < scene._roots.size(); ++i)
        lifecycle.QueueDestroy(*scene._roots[i]);
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&scene](const auto& owned) { return owned.get() == &scene; });
    // Ownership moves but the scene keeps its address, so its roots' scene pointers hold until
    // they are destroyed.
    _unloaded.push_back(std::move(*it));
    _scenes.erase(it);
}

void SceneManager::FreeUnloaded() {
    // A scene that still has roots is kept for a later call.
    std::erase_if(_unloaded, [](const auto& scene) { return scene->_roots.empty(); });
}

void SceneManager::Reset() {
    Lifecycle& lifecycle = World::Current().GetLifecycle();
    _operations.clear();
    auto destroyAll = [&lifecycle](Scene& scene) {
        // Relies on DestroyTree taking the root out of the list. Testing for empty each round also
        // catches roots that hooks add to this scene meanwhile.
        while (!scene._roots.empty())
            lifecycle.DestroyTree(*scene._roots.back());
    };
    for (auto& scene : _scenes)
        destroyAll(*scene);
    for (auto& scene : _unloaded)
        destroyAll(*scene);
    destroyAll(*_surviving);
    lifecycle.RunDestruction();
    // CreateScene makes its scene active only when there is none, so this must be cleared first.
    _active = nullptr;
    _scenes.clear();
    _unloaded.clear();
    CreateScene("Untitled");
}

}  // namespace Engine
