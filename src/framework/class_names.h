#pragma once
// The short name of a registered component class, for objects named after their class.

#include <string_view>

#include "engine/reflect/class_registry.h"

template <class T>
std::string_view ShortClassName() {
    const Engine::ClassInfo* info = Engine::ClassRegistry::Find<T>();
    return info ? info->ShortName() : std::string_view(typeid(T).name());
}
