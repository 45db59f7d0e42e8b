/*
 * Builds class references of three kinds: registered ones with an info entry, unregistered ones
 * known by their C++ type, and missing ones known by name. Paths come from the info entry, so the
 * other two kinds have none and cannot be loaded.
 */
#include "framework/controller_class.h"

#include "engine/log/log.h"
#include "framework/controller.h"

std::optional<ControllerClass> ControllerClass::FindByName(std::string_view qualifiedName) {
    const Engine::ClassInfo* info = Engine::ClassRegistry::FindByName(qualifiedName);
    // A registered class that is not a controller counts as not found.
    if (!info || !info->IsA(typeid(Controller)))
        return std::nullopt;
    return ControllerClass(info, info->Type());
}

ControllerClass ControllerClass::Named(std::string_view qualifiedName) {
    if (auto found = FindByName(qualifiedName))
        return *found;
    Engine::Log::Warning("no screen class " + std::string(qualifiedName) + " in this build");
    return Missing(std::string(qualifiedName));
}

ControllerClass ControllerClass::OfObject(const Controller& controller) {
    // typeid on the reference gives the object's actual type, not Controller.
    return ControllerClass(Engine::ClassRegistry::ClassOf(controller), typeid(controller));
}

ControllerClass ControllerClass::Missing(std::string qualifiedName) {
    // The type stays void, so two missing classes are equal exactly when their names are.
    ControllerClass missing;
    missing._missingName = std::move(qualifiedName);
    return missing;
}

std::string ControllerClass::FullName() const {
    if (_info)
        return _info->QualifiedName();
    return _missingName.empty() ? std::string(_type.name()) : _missingName;
}

std::optional<std::string> ControllerClass::PrefabPath() const {
    return _info ? _info->PrefabPath() : std::nullopt;
}

std::optional<std::string> ControllerClass::ScenePath() const {
    return _info ? _info->ScenePath() : std::nullopt;
}
