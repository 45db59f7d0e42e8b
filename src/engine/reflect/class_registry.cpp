/*
 * Keeps process-wide tables that find a ClassInfo by C++ type or by qualified name. Add moves
 * ownership into a vector and enters the same raw pointer in both maps; the lookups return that
 * pointer or null. Override puts its own class into both maps for its lifetime, then brings the
 * earlier entries back, and moves a generation counter at both ends.
 */
#include "engine/reflect/class_registry.h"

#include <map>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/log/log.h"

namespace Engine::ClassRegistry {

namespace {
struct Tables {
    // Owns the registered classes. The maps point at the heap objects, which stay put when the
    // vector grows.
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};
// Built on first use: classes register from static initializers in any order.
Tables& Registry() {
    static Tables tables;
    return tables;
}
}  // namespace

const ClassInfo* Add(std::unique_ptr<ClassInfo> info) {
    Tables& tables = Registry();
    // Both keys are checked before anything is stored, so a refused class leaves no entry in
    // either map.
    if (tables.byName.contains(info->QualifiedName()) || tables.byType.contains(info->Type())) {
        Log::Error("class '" + info->QualifiedName() + "' is registered twice");
        return nullptr;
    }
    const ClassInfo* added = tables.classes.emplace_back(std::move(info)).get();
    tables.byType.emplace(added->Type(), added);
    tables.byName.emplace(added->QualifiedName(), added);
    return added;
}

const ClassInfo* Find(std::type_index type) {
    const auto& byType = Registry().byType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const ClassInfo* FindByName(std::string_view qualifiedName) {
    const auto& byName = Registry().byName;
    const auto it = byName.find(qualifiedName);
    return it == byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassOf(const Component& component) {
    return Find(typeid(component));
}

std::vector<SceneObject*> ReferencedNodes(const Component& component, std::string_view field) {
    const ClassInfo* info = ClassOf(component);
    const FieldInfo* found = info ? info->FindField(field) : nullptr;
    if (!found || !found->getRefs)
        return {};
    return found->getRefs(component);
}

namespace {
// One override moves this by two over its life, so layouts read before, during and after it see
// three different values.
unsigned overrideGeneration = 0;
}  // namespace

unsigned OverrideGeneration() {
    return overrideGeneration;
}

Override::Override(std::unique_ptr<ClassInfo> info) : _info(std::move(info)) {
    ++overrideGeneration;
    Tables& tables = Registry();
    if (const auto it = tables.byName.find(_info->QualifiedName()); it != tables.byName.end())
        _replaced = it->second;
    if (const auto it = tables.byType.find(_info->Type()); it != tables.byType.end())
        _replacedOfType = it->second;
    tables.byName[_info->QualifiedName()] = _info.get();
    tables.byType[_info->Type()] = _info.get();
}

Override::~Override() {
    ++overrideGeneration;
    Tables& tables = Registry();
    // Null means the key was free before, so the entry is erased; left in place it would point at
    // _info, which is destroyed right after this body.
    if (_replacedOfType)
        tables.byType[_info->Type()] = _replacedOfType;
    else
        tables.byType.erase(_info->Type());
    if (_replaced)
        tables.byName[_info->QualifiedName()] = _replaced;
    else
        tables.byName.erase(_info->QualifiedName());
}

}  // namespace Engine::ClassRegistry
