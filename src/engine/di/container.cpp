/*
 * Supplies one shared component per bound type, created on first request or by Start. Resolve
 * returns the binding's live instance or goes on to Create, which builds the component on a
 * detached object, injects its fields and attaches it to the surviving scene, so a scene change
 * does not unload it.
 */
#include "engine/di/container.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/class_registry.h"

namespace Engine {

namespace {
std::string NameOf(std::type_index type) {
    const ClassInfo* info = ClassRegistry::Find(type);
    return info ? info->QualifiedName() : type.name();
}
std::string ObjectNameOf(std::type_index type) {
    const ClassInfo* info = ClassRegistry::Find(type);
    return info ? std::string(info->ShortName()) : type.name();
}
}  // namespace

void Container::AddBinding(std::type_index type, std::type_index implementation, Creation creation,
                           std::function<Component&(SceneObject&)> add) {
    if (Find(type)) {
        Log::Error("cannot bind " + NameOf(type) + " twice");
        return;
    }
    _bindings.push_back(Binding{type, implementation, creation, std::move(add), {}, false});
}

void Container::Start() {
    // Goes by index because resolving may add bindings and reallocate the list; ones added
    // meanwhile are reached too, as the size is read each round.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].creation == Creation::AtStart)
            Resolve(_bindings[i].type);
    }
}

bool Container::IsBound(std::type_index type) const {
    for (const auto& binding : _bindings) {
        if (binding.type == type)
            return true;
    }
    return false;
}

Container::Binding* Container::Find(std::type_index type) {
    for (auto& binding : _bindings) {
        if (binding.type == type)
            return &binding;
    }
    return nullptr;
}

Component* Container::Resolve(std::type_index type) {
    Binding* binding = Find(type);
    if (!binding) {
        Log::Error("nothing is bound to " + NameOf(type));
        return nullptr;
    }
    // An instance already marked for destruction counts as missing, so a request later in the same
    // frame gets a new one.
    if (Component* instance = binding->instance.Get(); instance && !instance->IsDestroying()) {
        return instance;
    }
    return Create(*binding);
}

Component* Container::Create(Binding& binding) {
    // Still being created with no usable instance to return, as when `add` itself asks for this
    // type.
    if (binding.creating) {
        Log::Error("cannot create " + NameOf(binding.type) + ": it depends on itself");
        return nullptr;
    }
    binding.creating = true;
    // Copied because the reference `binding` may dangle after injection.
    const std::type_index type = binding.type;
    // Built detached so that its injected fields are set before its OnCreated.
    std::unique_ptr<SceneObject> object =
        SceneObject::CreateDetached(ObjectNameOf(binding.implementation));
    Component& instance = binding.add(*object);
    // Set before injection: if a dependency asks for this type in turn, Resolve finds this
    // instance and returns it, although its own fields may not all be set yet.
    binding.instance = &instance;
    InjectFields(instance);
    // Injection may have bound more and moved the list; find this binding again.
    Binding* again = Find(type);
    SceneObject::AttachToScene(std::move(object), World::Current().Scenes().SurvivingScene());
    again->creating = false;
    return again->instance.Get();
}

SceneObject& Container::Instantiate(const Layout& layout, InstantiateOptions options) {
    options.injector = this;
    return Engine::Instantiate(layout, options);
}

void Container::Clear() {
    // Destroy only marks the owning object, so the instances exist until the end of the frame,
    // though Resolve no longer finds them.
    for (auto& binding : _bindings) {
        if (Component* instance = binding.instance.Get())
            instance->Owner().Destroy();
    }
    _bindings.clear();
}

}  // namespace Engine
