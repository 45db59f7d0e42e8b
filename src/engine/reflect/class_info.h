#pragma once
// What the registry knows of one component class: its qualified name, how to create it, the
// fields a layout may bind, the handlers an event may call, the managers it gets injected and,
// for controllers, the class-level PrefabPath or ScenePath.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace Engine {

class Component;
class Event;
class SceneObject;

enum class FieldKind {
    Value,             // a plain value read from JSON (numbers, text, flags, vectors, lists)
    ObjectRef,         // Weak<SceneObject>: a node path
    ComponentRef,      // Weak<C>: a node path; the node's component of type C
    ObjectRefList,     // std::vector<Weak<SceneObject>>: a list of node paths
    ComponentRefList,  // std::vector<Weak<C>>
    Event,             // Event: a list of handler calls
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Value;
    std::type_index target = typeid(void);  // C of a component reference
    // Value: false, with the reason, when the JSON does not fit the field's type.
    std::function<bool(const nlohmann::json&, std::string& error)> check;
    std::function<void(Component&, const nlohmann::json&)> setValue;
    // Value: the JSON converted once, when the layout is read, and copied into each instance.
    std::function<std::shared_ptr<const void>(const nlohmann::json&)> convert;
    std::function<void(Component&, const void* converted)> assign;
    // A layout that leaves the field unset (or a reference null) is refused: the default for a
    // node or component reference, chosen for a value.
    bool required = false;
    // Value: a resource path of this kind (or null); the layout check wants it in the assets.
    std::optional<Resources::ResourceKind> asset;
    // References: one node per path, none for a null path.
    std::function<void(Component&, const std::vector<SceneObject*>&)> setRefs;
    // References: the nodes the field holds now, a null or dead reference as none.
    std::function<std::vector<SceneObject*>(const Component&)> getRefs;
    std::function<Event&(Component&)> event;
};

struct HandlerInfo {
    std::string name;
    bool takesArgument = false;
    std::function<bool(const nlohmann::json& argument, std::string& error)> check;
    std::function<void(Component&, const nlohmann::json& argument)> invoke;
};

struct InjectInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<void(Component&, Component* manager)> set;
};

class ClassInfo {
public:
    ClassInfo(std::string qualifiedName, std::type_index type);

    const std::string& QualifiedName() const { return _qualifiedName; }
    // The last part of the qualified name: "Splash" of "Kiln.Controllers.Main.Splash".
    std::string_view ShortName() const;
    std::type_index Type() const { return _type; }
    const ClassInfo* Base() const;
    // This class, or one it derives from through registered bases.
    bool IsA(std::type_index type) const;

    bool CanCreate() const { return bool(_factory); }
    std::unique_ptr<Component> Create() const;

    // Looked up here and in the registered bases.
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    std::vector<const InjectInfo*> Injected() const;
    // The fields marked required, here and in the registered bases.
    std::vector<const FieldInfo*> RequiredFields() const;

    // Declared by this class itself, not inherited.
    const std::optional<std::string>& PrefabPath() const { return _prefabPath; }
    const std::optional<std::string>& ScenePath() const { return _scenePath; }

private:
    template <class T>
    friend class ClassBuilder;

    std::string _qualifiedName;
    std::type_index _type;
    std::optional<std::type_index> _base;
    std::function<std::unique_ptr<Component>()> _factory;
    std::vector<FieldInfo> _fields;
    std::vector<HandlerInfo> _handlers;
    std::vector<InjectInfo> _injected;
    std::optional<std::string> _prefabPath;
    std::optional<std::string> _scenePath;
};

}  // namespace Engine
