#pragma once
// Creates controllers and runs them through their load step, from a layout (a class's
// PrefabPath) or with a whole scene (a class's ScenePath). Every other part of the framework
// creates controllers only through this loader. One for the whole run, made by the app's
// dependency container on a scene object of its own.
//
// Every callback may be empty. onError runs at most once and never together with onComplete.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/connection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/di/container.h"
#include "framework/callbacks.h"
#include "framework/controller.h"
#include "framework/intent.h"

class ControllerLoader final : public Engine::Component {
public:
    using SceneHook = std::function<void(Engine::Scene*)>;

    // The loader of the app's dependency container; none when the container has none.
    static ControllerLoader* Instance();

    // A controller of `type` from its layout, under `parent`, loaded and active.
    void LoadSubController(ControllerClass type, Engine::SceneObject* parent, Parameters parameters,
                           ControllerCallback onComplete, ErrorCallback onError);
    void LoadSubController(const Intent& intent, Engine::SceneObject* parent,
                           ControllerCallback onComplete, ErrorCallback onError);
    template <class T>
    void LoadSubController(Engine::SceneObject* parent, Parameters parameters,
                           std::function<void(T*)> onComplete, ErrorCallback onError) {
        LoadSubController(ControllerClass::Of<T>(), parent, std::move(parameters),
                          Typed(std::move(onComplete)), std::move(onError));
    }
    // From an explicit layout path.
    void LoadLocalPrefabController(std::string_view path, Engine::SceneObject* parent,
                                   Parameters parameters, ControllerCallback onComplete,
                                   ErrorCallback onError);
    // Runs the load step of a controller that already exists: on success its object is made
    // active, on failure destroyed. While it loads, its tree's routines run though inactive, and
    // a load unanswered after SlowLoadSeconds is named once in the log.
    void ActivateController(Controller& controller, Parameters parameters,
                            ControllerCallback onComplete, ErrorCallback onError);

    // Switches to the scene named by the class's ScenePath, keeping the current scene until the
    // new root has loaded.
    void LoadRootController(ControllerClass type, Parameters parameters,
                            ControllerCallback onComplete, ErrorCallback onError);
    template <class T>
    void LoadRootController(Parameters parameters, std::function<void(T*)> onComplete,
                            ErrorCallback onError) {
        LoadRootController(ControllerClass::Of<T>(), std::move(parameters),
                           Typed(std::move(onComplete)), std::move(onError));
    }
    // The additive switch behind LoadRootController.
    void LoadLocalSceneControllerAsync(std::string sceneName, Parameters parameters,
                                       ControllerCallback onComplete, ErrorCallback onError);
    // The immediate switch: replaces every loaded scene.
    void LoadLocalSceneController(std::string sceneName, Parameters parameters,
                                  ControllerCallback onComplete, ErrorCallback onError);
    // Activates the scene's root controller (that of the first root object holding one); a
    // scene without a controller activates nothing and reports nothing.
    void InitializeScene(Engine::Scene& scene, Parameters parameters, ControllerCallback onComplete,
                         ErrorCallback onError);
    // OnWillDisappear, OnDidDisappear and OnDestroy of the scene's root controller.
    static void UninitializeScene(Engine::Scene& scene);

    // One-shot hooks of a scene switch in progress; only one switch at a time.
    SceneHook onSceneLoaded;
    SceneHook onSceneUnloaded;

    static constexpr int SlowLoadSeconds = 5;

    // The container that made it, the app's: layouts are instantiated through it so that the
    // new objects' injected fields are filled.
    Engine::Container* _container = &Engine::Container::App();

protected:
    void OnCreated() override;

private:
    template <class T>
    static ControllerCallback Typed(std::function<void(T*)> onComplete) {
        if (!onComplete)
            return nullptr;
        return [onComplete = std::move(onComplete)](Controller* controller) {
            onComplete(dynamic_cast<T*>(controller));
        };
    }
    static Controller* SceneRootController(Engine::Scene& scene);
    static void ReportSceneWithoutController(const Engine::Scene& scene);
    Engine::Task<> WatchSlowLoad(std::shared_ptr<const bool> answered,
                                 Engine::Weak<Controller> loading);
    Engine::Task<> SwitchScene(std::shared_ptr<Engine::SceneLoadOperation> operation,
                               Engine::Weak<Engine::Scene> oldScene, Parameters parameters,
                               ControllerCallback onComplete, ErrorCallback onError);

    Engine::Connection _activeSceneChanged;
    Engine::Connection _sceneLoaded;
    Engine::Connection _sceneUnloaded;
};
