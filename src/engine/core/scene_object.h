#pragma once
// A scene object: a name, an active flag, a parent and ordered children, a rect transform and
// components. Roots belong to a scene. Objects are destroyed at the end of the frame.
// Component lookups take any type a component may be cast to, interfaces included; components
// marked for destruction are not found.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect_transform.h"

namespace Engine {

class Scene;

class SceneObject final : public Object, public Watcher {
public:
    // A new object under `parent`, or a root of the active scene when there is none.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // A new object in no scene: nothing in it gets a lifecycle hook until Attach puts it in one.
    // Layout instantiation builds its trees this way.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    // Puts a detached tree under `parent` (or at the root of the active scene) and gives its
    // components their hooks if it is now active.
    static SceneObject& Attach(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);
    static SceneObject& AttachToScene(std::unique_ptr<SceneObject> tree, Scene& scene);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }
    // An object in its load step is prepared while still inactive: the routines of its tree's
    // components run although they would otherwise pause (see WhileDisabled).
    void SetInLoadStep(bool inLoadStep) { _inLoadStep = inLoadStep; }
    // True while this object or one of its parents is in its load step.
    bool InLoadStep() const;
    // Marks this object and everything under it for destruction at the end of the frame.
    void Destroy();

    // Something drawn from this object changed; `placement`: also where it sits among its
    // siblings or what it passes down, which its parent's drawing holds. The UI layer installs
    // the handler that finds the canvas to collect again.
    void MarkDrawChanged(bool placement);
    using DrawChangeHandler = void (*)(SceneObject& object, bool placement);
    static void SetDrawChangeHandler(DrawChangeHandler handler);

    SceneObject* Parent() const { return _parent; }
    // Moves it under `parent` (none: to the root of its own scene) at the end of the children,
    // keeping its local placement. Refused, with an error, for a parent inside this object.
    bool SetParent(SceneObject* parent);
    Scene* GetScene() const;
    SceneObject& Root();

    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children[index]; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // A path of child names from here: "Header/Title"; ".." is the parent, "." this object.
    SceneObject* Find(std::string_view path);

    RectTransform& Rect() { return _rect; }
    const RectTransform& Rect() const { return _rect; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->IsDestroying())
                continue;
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found, false, false);
        return found;
    }
    // This object first, then its descendants depth-first in child order; inactive objects only
    // when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* found = GetComponent<T>())
            return found;
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, true, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() {
        for (SceneObject* object = this; object; object = object->_parent) {
            if (auto* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    explicit SceneObject(std::string name) : _name(std::move(name)) { _rect.SetOwner(this); }
    void WatchedChanged() override { MarkDrawChanged(true); }
    template <class T>
    void CollectComponents(std::vector<T*>& found, bool deep, bool includeInactive) const {
        if (deep && !includeInactive && !_activeInHierarchy)
            return;
        for (const auto& component : _components) {
            if (component->IsDestroying())
                continue;
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
        }
        if (!deep)
            return;
        for (const auto& child : _children)
            child->CollectComponents(found, deep, includeInactive);
    }
    bool ParentActive() const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();

    std::string _name;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rect;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _inLoadStep = false;
    bool _activityChanging = false;
};

}  // namespace Engine
