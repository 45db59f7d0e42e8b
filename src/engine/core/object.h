#pragma once
// The base of everything a weak handle can point at: scene objects, components, scenes.

#include <memory>

namespace Engine {

class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Expires when the object is freed; weak handles watch it.
    std::weak_ptr<void> LifeToken() const { return _life; }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

}  // namespace Engine
