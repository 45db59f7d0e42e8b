#pragma once
// A single-instance component with a softer rule than PersistentSingleton: it never creates
// itself, only warns when asked for while absent, and a second copy removes only itself.

#include <string>

#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "framework/class_names.h"

template <class T>
class SceneSingleton : public Engine::Component {
public:
    // The instance, else any active `T`; none (with a warning) when there is none.
    static T* Instance() {
        if (!_instance) {
            _instance = Engine::World::Current().FindAny<T>();
            if (!_instance)
                Engine::Log::Warning(std::string(ShortClassName<T>()) + "is nothing");
        }
        return _instance.Get();
    }

    // True when this component is the instance; a second copy destroys itself and answers false.
    bool CheckInstance() {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            return true;
        }
        if (Instance() == this)
            return true;
        Destroy();
        return false;
    }

protected:
    // Derived classes that override this call it first.
    void OnCreated() override { CheckInstance(); }

private:
    static inline Engine::Weak<T> _instance;
};
