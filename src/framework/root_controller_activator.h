#pragma once
// Placed in the app's first scene: before its first frame, runs the load step of the scene's
// root controller with the parameters written as JSON text in the scene, then tells it that it
// appears. A persistent single instance.

#include <string>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/controller.h"
#include "framework/persistent_singleton.h"

class RootControllerActivator final : public PersistentSingleton<RootControllerActivator> {
public:
    static void Bind(Engine::ClassBuilder<RootControllerActivator>& c) {
        c.Field("rootViewController", &RootControllerActivator::rootViewController)
            .Field("controllerParameter", &RootControllerActivator::controllerParameter);
    }

    // Empty: any active controller in the app.
    Engine::Weak<Controller> rootViewController;
    // A JSON object; empty for no parameters.
    std::string controllerParameter;

protected:
    void OnStart() override;
};
