#pragma once
// A class reference to a controller class: its entry in the engine's class registry, where each
// controller class declares its PrefabPath or ScenePath next to its definition.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/reflect/class_registry.h"

class Controller;

class ControllerClass {
public:
    ControllerClass() = default;

    template <class T>
    static ControllerClass Of() {
        return ControllerClass(Engine::ClassRegistry::Find<T>(), typeid(T));
    }
    // The registered controller class with that qualified name ("Kiln.Controllers.Main.Home").
    static std::optional<ControllerClass> FindByName(std::string_view qualifiedName);
    // The registered class of that name, else (with a warning that names it) a Missing one.
    static ControllerClass Named(std::string_view qualifiedName);
    // The class of a live controller's actual type.
    static ControllerClass OfObject(const Controller& controller);
    // A class known only by its name, which this build does not have: every load of it fails
    // the usual way, and the failure names it.
    static ControllerClass Missing(std::string qualifiedName);

    const Engine::ClassInfo* Info() const { return _info; }
    // The qualified name, namespace and class; the C++ type's name for an unregistered class.
    std::string FullName() const;
    // Declared by this very class; none when it declares none.
    std::optional<std::string> PrefabPath() const;
    std::optional<std::string> ScenePath() const;

    friend bool operator==(const ControllerClass& a, const ControllerClass& b) {
        return a._type == b._type && a._missingName == b._missingName;
    }

private:
    ControllerClass(const Engine::ClassInfo* info, std::type_index type)
        : _info(info), _type(type) {}

    const Engine::ClassInfo* _info = nullptr;
    std::type_index _type = typeid(void);
    std::string _missingName;
};
