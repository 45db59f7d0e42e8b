#pragma once
// Supplies the managers that components declare as injected (the dependency container does).

#include <typeindex>

namespace Engine {

class Component;

class Injector {
public:
    virtual ~Injector() = default;
    // The single instance bound to the type, created on first request; none when unbound.
    virtual Component* Resolve(std::type_index type) = 0;
    // Fills every injected field of the component's registered class.
    void InjectFields(Component& component);
};

}  // namespace Engine
