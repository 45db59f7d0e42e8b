/*
 * Brings controllers to life from layouts or scenes and guarantees that their load step has
 * answered before they are made active. Layout loads and both kinds of scene switch meet in
 * ActivateController, which turns the controller's single answer into either onComplete or
 * onError. Scene switches also depend on two hook fields that the scene manager's events run, and
 * these fields are shared by all switches, so a second switch started early would overwrite the
 * first one's hooks. The additive switch runs as a routine and gives up the old scene only after
 * the new root has loaded.
 */
#include "framework/controller_loader.h"

#include <memory>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace {

Engine::SceneManager& Scenes() {
    return Engine::World::Current().Scenes();
}

std::string_view ModeWord(Engine::LoadSceneMode mode) {
    return mode == Engine::LoadSceneMode::Single ? "Single" : "Additive";
}

void SetRootsActive(Engine::Scene& scene, bool active) {
    for (Engine::SceneObject* root : scene.RootObjects())
        root->SetActive(active);
}

// Calls a copy, so that the hook may clear (or replace) its own field.
void RunHook(const ControllerLoader::SceneHook& hook, Engine::Scene* scene) {
    if (!hook)
        return;
    const auto copy = hook;
    copy(scene);
}

}  // namespace

ControllerLoader* ControllerLoader::Instance() {
    return Engine::Container::App().Get<ControllerLoader>();
}

void ControllerLoader::OnCreated() {
    // The connections are kept in fields of the loader. The scene handlers log first and then run
    // whatever hook is set at that moment, so a switch only has to assign a field.
    _activeSceneChanged =
        Scenes().activeSceneChanged.Connect([](Engine::Scene& previous, Engine::Scene& next) {
            Engine::Log::Info("ActiveSceneChanged: " + previous.Name() + " -> " + next.Name());
        });
    _sceneLoaded =
        Scenes().sceneLoaded.Connect([this](Engine::Scene& scene, Engine::LoadSceneMode mode) {
            Engine::Log::Info("SceneLoaded: " + scene.Name() + " (" + std::string(ModeWord(mode)) +
                              ")");
            RunHook(onSceneLoaded, &scene);
        });
    _sceneUnloaded = Scenes().sceneUnloaded.Connect([this](Engine::Scene& scene) {
        Engine::Log::Info("SceneUnloaded: " + scene.Name());
        RunHook(onSceneUnloaded, &scene);
    });
}

void ControllerLoader::LoadSubController(ControllerClass type, Engine::SceneObject* parent,
                                         Parameters parameters, ControllerCallback onComplete,
                                         ErrorCallback onError) {
    // Only a path declared by the class itself counts, so a class with none fails here before
    // anything is created.
    const auto path = type.PrefabPath();
    if (!path) {
        Engine::Log::Error("cannot instantiate controller (unknown source): " +
                           std::string(type.FullName()));
        CallIfSet(onError);
        return;
    }
    LoadLocalPrefabController(*path, parent, std::move(parameters), std::move(onComplete),
                              std::move(onError));
}

void ControllerLoader::LoadSubController(const Intent& intent, Engine::SceneObject* parent,
                                         ControllerCallback onComplete, ErrorCallback onError) {
    LoadSubController(intent.ControllerType, parent, intent.ControllerParameter,
                      std::move(onComplete), std::move(onError));
}

void ControllerLoader::LoadLocalPrefabController(std::string_view path, Engine::SceneObject* parent,
                                                 Parameters parameters,
                                                 ControllerCallback onComplete,
                                                 ErrorCallback onError) {
    auto layout = Engine::Resources::Load<Engine::Layout>(path);
    if (!layout) {
        Engine::Log::Error("cannot load controller prefab: " + std::string(path));
        CallIfSet(onError);
        return;
    }
    Engine::InstantiateOptions options;
    options.parent = parent;
    // Created inactive so that nothing of the screen shows or starts before its parameters are
    // assigned and its load has succeeded; ActivateController turns it on.
    options.inactive = true;
    Engine::SceneObject& root = _container->Instantiate(*layout, options);
    Controller* controller = root.GetComponent<Controller>();
    if (!controller) {
        Engine::Log::Error("cannot get component ViewController.");
        CallIfSet(onError);
        return;
    }
    ActivateController(*controller, std::move(parameters), std::move(onComplete),
                       std::move(onError));
}

void ControllerLoader::ActivateController(Controller& controller, Parameters parameters,
                                          ControllerCallback onComplete, ErrorCallback onError) {
    if (!parameters)
        parameters = ParameterDictionary::New();
    controller.ControllerParameter(std::move(parameters));
    // Shared by the answer callback and the slow-load watcher, both of which can outlive this
    // call. It also makes a second answer harmless: the first one decides.
    auto answered = std::make_shared<bool>(false);
    // Stays 0 until the watcher starts. When OnLoad answers before returning, the callback finds 0
    // and has nothing to stop, and the check after OnLoad then starts no watcher.
    auto watch = std::make_shared<Engine::RoutineId>(0);
    // A load can take many frames, in which the controller or the loader may be destroyed; the
    // callback checks both before touching them.
    Engine::Weak<Controller> loading = &controller;
    Engine::Weak<ControllerLoader> loader = this;
    // The object is inactive until it has loaded; its load routines must run all the same.
    controller.Owner().SetInLoadStep(true);
    controller.OnLoad([answered, watch, loading, loader, onComplete = std::move(onComplete),
                       onError = std::move(onError)](bool loaded) {
        if (*answered) {
            Engine::Log::Error("controller reported its load twice; the second answer is ignored");
            return;
        }
        *answered = true;
        if (ControllerLoader* self = loader.Get(); self && *watch)
            self->StopRoutine(*watch);
        Controller* done = loading.Get();
        if (done)
            done->Owner().SetInLoadStep(false);
        // A load that succeeds for a controller already destroyed, or on its way out, counts as a
        // failure, so the caller gets onError and never a dying object. On success the object is
        // active before onComplete sees it.
        if (loaded && done && !done->Owner().IsDestroying()) {
            done->Owner().SetActive(true);
            CallIfSet(onComplete, done);
            return;
        }
        if (done)
            done->Owner().Destroy();
        CallIfSet(onError);
    });
    // The watcher must keep counting even while the loader itself is disabled, hence the routine
    // option.
    if (!*answered)
        *watch = StartRoutine(WatchSlowLoad(answered, loading), Engine::WhileDisabled::Run);
}

// A controller destroyed while it loads is not waited for.
Engine::Task<> ControllerLoader::WatchSlowLoad(std::shared_ptr<const bool> answered,
                                               Engine::Weak<Controller> loading) {
    // The weak handle and the shared flag are looked at only after the wait, since either can
    // change during it. The warning is only a report: the load goes on and may still succeed.
    co_await Engine::Delay(SlowLoadSeconds);
    if (const Controller* controller = loading.Get(); controller && !*answered) {
        Engine::Log::Warning(fmt::format("controller {} has not answered its load after {} s",
                                         controller->Class().FullName(), SlowLoadSeconds));
    }
}

void ControllerLoader::LoadRootController(ControllerClass type, Parameters parameters,
                                          ControllerCallback onComplete, ErrorCallback onError) {
    const auto sceneName = type.ScenePath();
    if (!sceneName) {
        Engine::Log::Error("cannot instantiate root controller (unknown source): " +
                           std::string(type.FullName()));
        CallIfSet(onError);
        return;
    }
    LoadLocalSceneControllerAsync(*sceneName, std::move(parameters), std::move(onComplete),
                                  std::move(onError));
}

void ControllerLoader::LoadLocalSceneControllerAsync(std::string sceneName, Parameters parameters,
                                                     ControllerCallback onComplete,
                                                     ErrorCallback onError) {
    // Loading additively keeps the current scene in place, so a failure can fall back to it. The
    // old scene is noted here, before SwitchScene lets the new one activate.
    auto operation = Scenes().LoadSceneAsync(std::move(sceneName), Engine::LoadSceneMode::Additive);
    Engine::Weak<Engine::Scene> oldScene = &Scenes().ActiveScene();
    StartRoutine(SwitchScene(std::move(operation), oldScene, std::move(parameters),
                             std::move(onComplete), std::move(onError)));
}

Engine::Task<> ControllerLoader::SwitchScene(std::shared_ptr<Engine::SceneLoadOperation> operation,
                                             Engine::Weak<Engine::Scene> oldScene,
                                             Parameters parameters, ControllerCallback onComplete,
                                             ErrorCallback onError) {
    // A holder shared by the hook, which writes it, and this routine, which polls it. The scene is
    // held weakly, so one unloaded in between reads as none.
    auto loaded = std::make_shared<Engine::Weak<Engine::Scene>>();
    onSceneLoaded = [loaded](Engine::Scene* scene) { *loaded = scene; };
    operation->SetAllowActivation(false);
    // Activation is held back until progress reaches 0.9. The IsDone test ends the wait for a load
    // that finishes without getting that far, such as a failed one.
    while (operation->Progress() < 0.9f && !operation->IsDone())
        co_await Engine::NextFrame{};
    operation->SetAllowActivation(true);
    // Success needs both the finished operation and the scene delivered by the hook, in whichever
    // order they come. A failed operation ends the loop without a scene, as there may be none to
    // wait for.
    while (!operation->IsDone() || (operation->Succeeded() && !*loaded)) {
        co_await Engine::NextFrame{};
    }
    onSceneLoaded = nullptr;
    Engine::Scene* newScene = loaded->Get();
    if (!newScene) {
        // The engine has said why; the current scene stays.
        CallIfSet(onError);
        co_return;
    }
    // Checked up front because InitializeScene would return without calling either callback,
    // leaving the caller waiting.
    if (!SceneRootController(*newScene)) {
        ReportSceneWithoutController(*newScene);
        Scenes().UnloadSceneAsync(*newScene);
        CallIfSet(onError);
        co_return;
    }
    // The old scene is still showing, so the new one stays dark until its root controller has
    // loaded.
    SetRootsActive(*newScene, false);
    Engine::Weak<Engine::Scene> created = newScene;
    // On success the order is: all roots of the new scene on, the caller's onComplete, the old
    // root's disappearing calls, the unloading of the old scene, and then OnWillAppear and
    // OnDidAppear of the new root, which InitializeScene makes after this callback returns.
    InitializeScene(
        *newScene, std::move(parameters),
        [created, oldScene, onComplete](Controller* root) {
            // ActivateController turns on only the root controller's own object; the other roots
            // were switched off above and need this.
            if (Engine::Scene* scene = created.Get())
                SetRootsActive(*scene, true);
            CallIfSet(onComplete, root);
            if (Engine::Scene* old = oldScene.Get()) {
                // Must come before the unload, while the old root controller still exists to be
                // told.
                UninitializeScene(*old);
                Scenes().UnloadSceneAsync(*old);
            }
        },
        [created, onError] {
            // The old scene was never touched, so dropping the new one leaves the user where they
            // were.
            if (Engine::Scene* scene = created.Get())
                Scenes().UnloadSceneAsync(*scene);
            CallIfSet(onError);
        });
}

void ControllerLoader::LoadLocalSceneController(std::string sceneName, Parameters parameters,
                                                ControllerCallback onComplete,
                                                ErrorCallback onError) {
    Engine::Weak<Engine::Scene> oldScene = &Scenes().ActiveScene();
    // Other scenes may unload during the switch, so the hook ignores them and stays set until the
    // old scene's turn comes. It can then clear its own field, because RunHook is executing a
    // copy.
    onSceneUnloaded = [this, oldScene](Engine::Scene* scene) {
        if (!scene || oldScene.Get() != scene)
            return;
        UninitializeScene(*scene);
        onSceneUnloaded = nullptr;
    };
    onSceneLoaded = [this, parameters = std::move(parameters), onComplete = std::move(onComplete),
                     onError = std::move(onError)](Engine::Scene* scene) {
        // Cleared first, so that a later scene load, even one started by the callbacks below, does
        // not run this switch again.
        onSceneLoaded = nullptr;
        if (!scene)
            return;
        if (!SceneRootController(*scene)) {
            ReportSceneWithoutController(*scene);
            CallIfSet(onError);
            return;
        }
        // The captures are constant inside this lambda, so parameters and callbacks are passed on
        // as copies.
        InitializeScene(*scene, parameters, onComplete, onError);
    };
    Scenes().LoadSceneAsync(std::move(sceneName), Engine::LoadSceneMode::Single);
}

// InitializeScene itself stays silent for such a scene; a switch to it would never finish, so
// the switches report it.
void ControllerLoader::ReportSceneWithoutController(const Engine::Scene& scene) {
    Engine::Log::Error("cannot find a root controller in scene: " + scene.Name());
}

Controller* ControllerLoader::SceneRootController(Engine::Scene& scene) {
    // SwitchScene gets here again through InitializeScene after turning the roots off, so the
    // search has to reach inactive objects too. The controller found may be nested, hence the
    // climb to its root.
    for (Engine::SceneObject* object : scene.RootObjects()) {
        if (auto* controller = object->GetComponentInChildren<Controller>(true)) {
            return &controller->RootController();
        }
    }
    return nullptr;
}

void ControllerLoader::InitializeScene(Engine::Scene& scene, Parameters parameters,
                                       ControllerCallback onComplete, ErrorCallback onError) {
    Controller* root = SceneRootController(scene);
    if (!root)
        return;
    ActivateController(
        *root, std::move(parameters),
        [onComplete = std::move(onComplete)](Controller* activated) {
            // The caller's onComplete, or OnWillAppear itself, may destroy the controller, so it
            // is checked again before each call.
            Engine::Weak<Controller> alive = activated;
            CallIfSet(onComplete, activated);
            if (alive)
                alive->OnWillAppear();
            if (alive)
                alive->OnDidAppear();
        },
        std::move(onError));
}

void ControllerLoader::UninitializeScene(Engine::Scene& scene) {
    Controller* root = SceneRootController(scene);
    if (!root)
        return;
    // Only the notifications are made here, in the order a controller expects; destroying the
    // objects is left to the unloading of the scene.
    root->OnWillDisappear();
    root->OnDidDisappear();
    root->OnDestroy();
}
