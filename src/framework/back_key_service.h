#pragma once
// Routes the back key, once per frame, to exactly one controller: the most recently opened
// dialog that captured it, else the app's root controller.

#include <vector>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/controller.h"
#include "framework/persistent_singleton.h"

class BackKeyService final : public PersistentSingleton<BackKeyService> {
public:
    // Dialogs push themselves when they open and pop once when they close.
    void Capture(Controller& controller);
    void Release();
    // Removes the controller's own entry: a dialog that opened the next one before it closed
    // must not take that one's entry away.
    void Release(const Controller& controller);

    static void Bind(Engine::ClassBuilder<BackKeyService>& c) {
        c.Field("rootViewController", &BackKeyService::rootViewController);
    }

    // Set in the scene layout, or filled with GetRootController() on first need.
    Engine::Weak<Controller> rootViewController;
    // The most recently opened dialog on top. A dead top entry is not removed by the routing;
    // the key then goes to the root until a Release pops it.
    std::vector<Engine::Weak<Controller>> capturingControllers;

protected:
    void OnCreated() override;
    void Update() override;
};
