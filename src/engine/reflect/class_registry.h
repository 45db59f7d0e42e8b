#pragma once
// Every registered component class, by C++ type and by qualified name. Classes register once,
// at start-up, next to their definition (see class_builder.h).

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/class_info.h"

namespace Engine {

namespace ClassRegistry {

// Takes the class in; a second class under a taken name or type is refused with an error.
const ClassInfo* Add(std::unique_ptr<ClassInfo> info);
const ClassInfo* Find(std::type_index type);
const ClassInfo* FindByName(std::string_view qualifiedName);
template <class T>
const ClassInfo* Find() {
    return Find(std::type_index(typeid(T)));
}
// The class of a live component (its most derived type); none when it is not registered.
const ClassInfo* ClassOf(const Component& component);
// The nodes a reference field of a live component holds now, looked up by the field's name as a
// layout binds it ("_title"); none for a null reference, a field that is no reference, or an
// unregistered class.
std::vector<SceneObject*> ReferencedNodes(const Component& component, std::string_view field);
// Moves on whenever an override starts or ends, so that layouts read with the classes of
// before know they are stale.
unsigned OverrideGeneration();

// For tests: `info` answers for its name (and its own type) until the override is destroyed,
// then the class registered before under that name, if any, answers again. A test stands a
// class in for a real screen this way, without leaving it in the process-wide registry.
class Override {
public:
    explicit Override(std::unique_ptr<ClassInfo> info);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

    const ClassInfo& Info() const { return *_info; }

private:
    std::unique_ptr<ClassInfo> _info;
    const ClassInfo* _replaced = nullptr;
    const ClassInfo* _replacedOfType = nullptr;
};

}  // namespace ClassRegistry

}  // namespace Engine
