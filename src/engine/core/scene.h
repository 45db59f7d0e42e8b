#pragma once
// A named scene: the root objects loaded together from one scene file (or made by code).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class SceneObject;

class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return _name; }
    // False once it has been unloaded (its objects are freed at the end of that frame).
    bool IsLoaded() const { return _loaded; }
    size_t RootCount() const { return _roots.size(); }
    SceneObject& Root(size_t index) const { return *_roots[index]; }
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Lifecycle;

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loaded = false;
};

}  // namespace Engine
