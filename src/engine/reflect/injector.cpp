/*
 * Looks up the component's registered class and asks Resolve for an instance of each injected
 * type; a component of an unregistered class is left as it is.
 */
#include "engine/reflect/injector.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/reflect/class_registry.h"

namespace Engine {

void Injector::InjectFields(Component& component) {
    const ClassInfo* info = ClassRegistry::ClassOf(component);
    if (!info)
        return;
    for (const InjectInfo* inject : info->Injected()) {
        Component* manager = Resolve(inject->type);
        if (!manager) {
            Log::Error("cannot inject " + info->QualifiedName() + "." + inject->name + " on '" +
                       component.Owner().Name() + "': nothing is bound to its type");
        }
        // The setter also runs with null after a failed Resolve, and the loop goes on to the
        // remaining fields.
        inject->set(component, manager);
    }
}

}  // namespace Engine
