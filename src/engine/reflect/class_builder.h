#pragma once
// Registering a component class, next to its definition and without macros:
//
//   class Splash : public Controller {
//   public:
//       static void Bind(Engine::ClassBuilder<Splash>& c) {
//           c.Base<Controller>()
//               .Field("_logo", &Splash::_logo)            // Weak<SceneObject>: node path
//               .Optional()                                // the layout may leave _logo out
//               .Field("_title", &Splash::_title)          // Weak<Text>: node path, its Text
//               .Field("_delay", &Splash::_delay)          // float: a JSON number
//               .Required()                                // the layout must set _delay
//               .Handler("OnClickBack", &Splash::OnClickBack)
//               .Inject("_masterManager", &Splash::_masterManager)
//               .PrefabPath("Prefabs/Main/SplashController");
//       }
//   ...
//   // in the module's registration function, which the composition root calls once:
//   Engine::RegisterClass<Splash>("Kiln.Controllers.Main.Splash");
//
// Bind is a member, so it may name private fields. A base named with Base<B>() must be
// registered too; its fields and handlers are inherited. Prefer a registration function to a
// static initializer: the linker drops an object file of a static library that nothing else
// refers to, and its initializer with it.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/watched.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/class_registry.h"
#include "engine/reflect/event.h"

namespace Engine {

struct Sprite;

namespace Reflect {
template <class V>
struct WeakTarget {
    using type = void;
};
template <class C>
struct WeakTarget<Weak<C>> {
    using type = C;
};
template <class V>
struct ListItem {
    using type = void;
};
template <class I>
struct ListItem<std::vector<I>> {
    using type = I;
};

template <class C>
Weak<C> Pick(SceneObject* node) {
    if constexpr (std::is_same_v<C, SceneObject>) {
        return node;
    } else {
        return node ? node->GetComponent<C>() : nullptr;
    }
}

template <class C>
SceneObject* NodeOf(const Weak<C>& reference) {
    if constexpr (std::is_same_v<C, SceneObject>) {
        return reference.Get();
    } else {
        return reference ? &reference->Owner() : nullptr;
    }
}

template <class V>
bool CheckValue(const nlohmann::json& json, std::string& error) {
    try {
        (void)json.get<V>();
        return true;
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return false;
    }
}
}  // namespace Reflect

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : _info(info) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            _info._factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
    }

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        _info._base = std::type_index(typeid(B));
        return *this;
    }

    template <class V>
    ClassBuilder& Field(std::string name, V T::*member) {
        FieldInfo field;
        field.name = std::move(name);
        using Target = typename Reflect::WeakTarget<V>::type;
        using Item = typename Reflect::ListItem<V>::type;
        using ItemTarget = typename Reflect::WeakTarget<Item>::type;
        if constexpr (std::is_same_v<V, Event>) {
            field.kind = FieldKind::Event;
            field.event = [member](Component& c) -> Event& { return static_cast<T&>(c).*member; };
        } else if constexpr (!std::is_void_v<Target>) {
            field.kind = std::is_same_v<Target, SceneObject> ? FieldKind::ObjectRef
                                                             : FieldKind::ComponentRef;
            // A layout that forgot the node is refused when read, not found out in play.
            field.required = true;
            field.target = typeid(Target);
            field.setRefs = [member](Component& c, const std::vector<SceneObject*>& nodes) {
                static_cast<T&>(c).*member =
                    Reflect::Pick<Target>(nodes.empty() ? nullptr : nodes[0]);
            };
            field.getRefs = [member](const Component& c) {
                SceneObject* node = Reflect::NodeOf(static_cast<const T&>(c).*member);
                return node ? std::vector<SceneObject*>{node} : std::vector<SceneObject*>{};
            };
        } else if constexpr (!std::is_void_v<ItemTarget>) {
            field.kind = std::is_same_v<ItemTarget, SceneObject> ? FieldKind::ObjectRefList
                                                                 : FieldKind::ComponentRefList;
            field.target = typeid(ItemTarget);
            field.setRefs = [member](Component& c, const std::vector<SceneObject*>& nodes) {
                V list;
                for (SceneObject* node : nodes)
                    list.push_back(Reflect::Pick<ItemTarget>(node));
                static_cast<T&>(c).*member = std::move(list);
            };
            field.getRefs = [member](const Component& c) {
                std::vector<SceneObject*> nodes;
                for (const auto& reference : static_cast<const T&>(c).*member) {
                    if (SceneObject* node = Reflect::NodeOf(reference))
                        nodes.push_back(node);
                }
                return nodes;
            };
        } else {
            using Plain = typename Unwatched<V>::type;
            field.kind = FieldKind::Value;
            field.check = &Reflect::CheckValue<Plain>;
            field.setValue = [member](Component& c, const nlohmann::json& json) {
                static_cast<T&>(c).*member = json.get<Plain>();
            };
            field.convert = [](const nlohmann::json& json) -> std::shared_ptr<const void> {
                return std::make_shared<const Plain>(json.get<Plain>());
            };
            field.assign = [member](Component& c, const void* converted) {
                static_cast<T&>(c).*member = *static_cast<const Plain*>(converted);
            };
            if constexpr (std::is_same_v<Plain, std::shared_ptr<const Sprite>>)
                field.asset = Resources::ResourceKind::Picture;
        }
        _info._fields.push_back(std::move(field));
        return *this;
    }

    // The value field declared last must be set by every layout that has this class (a node
    // or component reference is required unless marked Optional).
    ClassBuilder& Required() {
        _info._fields.back().required = true;
        return *this;
    }
    // The reference declared last may be left unset or null: the class does without it.
    ClassBuilder& Optional() {
        _info._fields.back().required = false;
        return *this;
    }
    // The field declared last names a resource of this kind ("Fonts/main"), checked to exist.
    ClassBuilder& Asset(Resources::ResourceKind kind) {
        _info._fields.back().asset = kind;
        return *this;
    }

    ClassBuilder& Handler(std::string name, void (T::*method)()) {
        HandlerInfo handler;
        handler.name = std::move(name);
        handler.check = [](const nlohmann::json& argument, std::string& error) {
            if (argument.is_null())
                return true;
            error = "takes no argument";
            return false;
        };
        handler.invoke = [method](Component& c, const nlohmann::json&) {
            (static_cast<T&>(c).*method)();
        };
        _info._handlers.push_back(std::move(handler));
        return *this;
    }

    // A handler with one argument that the binding gives ("argument": 2).
    template <class A>
    ClassBuilder& Handler(std::string name, void (T::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        HandlerInfo handler;
        handler.name = std::move(name);
        handler.takesArgument = true;
        handler.check = &Reflect::CheckValue<Value>;
        handler.invoke = [method](Component& c, const nlohmann::json& argument) {
            (static_cast<T&>(c).*method)(argument.get<Value>());
        };
        _info._handlers.push_back(std::move(handler));
        return *this;
    }

    template <class M>
    ClassBuilder& Inject(std::string name, Weak<M> T::*member) {
        InjectInfo inject;
        inject.name = std::move(name);
        inject.type = typeid(M);
        inject.set = [member](Component& c, Component* manager) {
            static_cast<T&>(c).*member = dynamic_cast<M*>(manager);
        };
        _info._injected.push_back(std::move(inject));
        return *this;
    }

    ClassBuilder& PrefabPath(std::string path) {
        _info._prefabPath = std::move(path);
        return *this;
    }
    ClassBuilder& ScenePath(std::string name) {
        _info._scenePath = std::move(name);
        return *this;
    }

private:
    ClassInfo& _info;
};

// Registers T under its qualified name ("Kiln.Controllers.Main.Splash"), with what T::Bind
// declares when T has one. Classes that cannot be default-constructed get no factory.
template <class T>
const ClassInfo* RegisterClass(std::string qualifiedName) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<ClassInfo>(std::move(qualifiedName), std::type_index(typeid(T)));
    ClassBuilder<T> builder(*info);
    if constexpr (requires { T::Bind(builder); })
        T::Bind(builder);
    return ClassRegistry::Add(std::move(info));
}

// For tests: T answers for `qualifiedName` (a real class of the game, or one not built yet)
// while the returned override lives, optionally from a layout of the test's own.
template <class T>
std::unique_ptr<ClassRegistry::Override> OverrideClass(
    std::string qualifiedName, std::optional<std::string> prefabPath = std::nullopt) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<ClassInfo>(std::move(qualifiedName), std::type_index(typeid(T)));
    ClassBuilder<T> builder(*info);
    if constexpr (requires { T::Bind(builder); })
        T::Bind(builder);
    if (prefabPath)
        builder.PrefabPath(std::move(*prefabPath));
    return std::make_unique<ClassRegistry::Override>(std::move(info));
}

}  // namespace Engine
