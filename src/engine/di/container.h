#pragma once
// The dependency container: single-instance bindings, each created as a component on a new
// scene object of its own (named after the class) that survives scene changes, either when the
// container starts or on first request. It fills the injected fields of the managers it creates
// and of objects instantiated through it, and hands out a manager by class to anyone.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/reflect/injector.h"

namespace Engine {

enum class Creation { OnFirstRequest, AtStart };

class Container final : public Injector {
public:
    // The app-wide container that the composition root fills at start-up.
    static Container& App();

    // Binds `T` to one instance of `Impl` (T itself unless given).
    template <class T, class Impl = T>
    void Bind(Creation creation = Creation::OnFirstRequest) {
        static_assert(std::is_base_of_v<T, Impl> && std::is_base_of_v<Component, Impl>);
        AddBinding(typeid(T), typeid(Impl), creation,
                   [](SceneObject& object) -> Component& { return object.AddComponent<Impl>(); });
    }
    // Creates every binding marked AtStart, in the order bound.
    void Start();
    bool IsBound(std::type_index type) const;

    // The instance of `T`, created now if it does not exist yet; none, with an error, if unbound.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(Resolve(typeid(T)));
    }
    Component* Resolve(std::type_index type) override;

    // Instantiates a layout with every injected field filled from this container.
    SceneObject& Instantiate(const Layout& layout, InstantiateOptions options = {});

    // Forgets every binding and destroys the instances (tests; the app never does).
    void Clear();

private:
    struct Binding {
        std::type_index type;
        std::type_index implementation;
        Creation creation;
        std::function<Component&(SceneObject&)> add;
        Weak<Component> instance;
        bool creating = false;
    };
    void AddBinding(std::type_index type, std::type_index implementation, Creation creation,
                    std::function<Component&(SceneObject&)> add);
    Component* Create(Binding& binding);
    Binding* Find(std::type_index type);

    std::vector<Binding> _bindings;
};

}  // namespace Engine
