#pragma once
// A single-instance component that lives for the whole run: the first one created survives
// scene changes; any later copy destroys its whole scene object as soon as it is created.

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "framework/class_names.h"

template <class T>
class PersistentSingleton : public Engine::Component {
public:
    // The instance; when there is none, any active `T` in the app, else a new one on a new scene
    // object named after the class.
    static T* Instance() {
        if (!IsLive(_instance)) {
            _instance = Engine::World::Current().FindAny<T>();
            if (!IsLive(_instance)) {
                auto& object = Engine::SceneObject::Create(std::string(ShortClassName<T>()));
                _instance = &object.AddComponent<T>();
            }
        }
        return _instance.Get();
    }

protected:
    // Derived classes that override these call them first.
    void OnCreated() override {
        if (!IsLive(_instance))
            _instance = static_cast<T*>(this);
        if (_instance.Get() != this)
            Owner().Destroy();
    }
    // The move to the surviving scene waits for the start step: a scene activates its roots one
    // by one, and taking a root out of the scene from its creation hook would skip the next one.
    void OnStart() override {
        if (_instance.Get() == this)
            Engine::World::Current().Scenes().KeepAcrossScenes(Owner());
    }

private:
    static bool IsLive(const Engine::Weak<T>& instance) {
        return instance && !instance->IsDestroying() && !instance->Owner().IsDestroying();
    }

    static inline Engine::Weak<T> _instance;
};
