/*
 * Finds the scene's root controller, activates it through the loader with the parsed parameters
 * and, on success, sends the two appear notifications in order. With no controller to be found it
 * ends quietly.
 */
#include "framework/root_controller_activator.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "framework/controller_loader.h"
#include "framework/parameter_json.h"

void RootControllerActivator::OnStart() {
    PersistentSingleton::OnStart();
    if (Owner().IsDestroying())
        return;  // a second copy, on its way out
    Controller* root = rootViewController.Get();
    if (!root)
        root = Engine::World::Current().FindAny<Controller>();
    if (!root)
        return;
    ControllerLoader* loader = ControllerLoader::Instance();
    if (!loader) {
        Engine::Log::Error("Failed to activate root controller.");
        return;
    }
    // Empty or unreadable parameter text arrives here as a null dictionary, and the activation
    // still goes ahead.
    loader->ActivateController(
        *root, ParseParameterJson(controllerParameter),
        [](Controller* activated) {
            activated->OnWillAppear();
            activated->OnDidAppear();
        },
        [] { Engine::Log::Error("Failed to activate root controller."); });
}
