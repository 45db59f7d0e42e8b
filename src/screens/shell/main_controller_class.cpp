/*
 * Turns a screen's short name into its full class name, and from that finds the class or a live
 * controller of it.
 */
#include "screens/shell/main_controller_class.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "framework/controller.h"

namespace Kiln::Controllers::Main {

std::string QualifiedControllerName(std::string_view shortName) {
    return std::string(Namespace) + "." + std::string(shortName);
}

// Gives none without logging, for callers that only want to know whether the class exists.
std::optional<ControllerClass> FindMainControllerClass(std::string_view shortName) {
    return ControllerClass::FindByName(QualifiedControllerName(shortName));
}

// Gives a class value either way: an unknown name is logged and comes back as a Missing class that
// still carries the full name.
ControllerClass MainControllerClass(std::string_view shortName) {
    if (auto found = FindMainControllerClass(shortName))
        return *found;
    Engine::Log::Warning("no screen class " + QualifiedControllerName(shortName) +
                         " in this build");
    return ControllerClass::Missing(QualifiedControllerName(shortName));
}

bool IsControllerActive(std::string_view shortName) {
    const std::string name = QualifiedControllerName(shortName);
    // Controllers being destroyed are passed over, and the first match ends the search.
    for (Controller* controller : Engine::World::Current().FindAll<Controller>()) {
        if (!controller->IsDestroying() && controller->Class().FullName() == name)
            return true;
    }
    return false;
}

}  // namespace Kiln::Controllers::Main
