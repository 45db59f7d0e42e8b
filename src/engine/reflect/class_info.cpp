/*
 * Answers questions about a component class by walking from it up through its bases. A base is
 * stored only as a type index and looked up in ClassRegistry at each step, so it may be registered
 * after the derived class, but the walk ends early if it is not found. The pointers handed out
 * point into the vectors of a ClassInfo and last no longer than it does.
 */
#include "engine/reflect/class_info.h"

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace Engine {

ClassInfo::ClassInfo(std::string qualifiedName, std::type_index type)
    : _qualifiedName(std::move(qualifiedName)), _type(type) {}

std::string_view ClassInfo::ShortName() const {
    std::string_view name = _qualifiedName;
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

const ClassInfo* ClassInfo::Base() const {
    return _base ? ClassRegistry::Find(*_base) : nullptr;
}

bool ClassInfo::IsA(std::type_index type) const {
    for (const ClassInfo* info = this; info; info = info->Base()) {
        if (info->_type == type)
            return true;
    }
    // Component counts as a base even when no chain of registered bases reaches it.
    return type == std::type_index(typeid(Component));
}

std::unique_ptr<Component> ClassInfo::Create() const {
    // The factory is empty for abstract classes and those without a default constructor; they
    // yield null.
    return _factory ? _factory() : nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->Base()) {
        for (const auto& field : info->_fields) {
            // The nearest class wins: a derived field hides a base field of the same name.
            if (field.name == name)
                return &field;
        }
    }
    return nullptr;
}

const HandlerInfo* ClassInfo::FindHandler(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->Base()) {
        for (const auto& handler : info->_handlers) {
            if (handler.name == name)
                return &handler;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::RequiredFields() const {
    std::vector<const FieldInfo*> required;
    for (const ClassInfo* info = this; info; info = info->Base()) {
        for (const auto& field : info->_fields) {
            // Nothing is hidden here: a name required in both base and derived class is listed
            // twice, the derived one first.
            if (field.required)
                required.push_back(&field);
        }
    }
    return required;
}

std::vector<const InjectInfo*> ClassInfo::Injected() const {
    std::vector<const InjectInfo*> all;
    for (const ClassInfo* info = this; info; info = info->Base()) {
        for (const auto& inject : info->_injected)
            all.push_back(&inject);
    }
    return all;
}

}  // namespace Engine
