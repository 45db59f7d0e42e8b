/*
 * Turns screen ids into registered class names and passes the opening on to the framework. Pages
 * need a navigator at the root of the controllers, while dialogs go to ModalViewController by
 * name. Both paths and IsActive build the name with QualifiedName, so they agree on what a screen
 * is called.
 */
#include "screens/open_screen.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "framework/navigator.h"
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main::Screens {

ControllerClass ClassOf(const Id& screen) {
    return ControllerClass::Named(QualifiedName(screen.name));
}

bool IsActive(const Id& screen) {
    const std::string name = QualifiedName(screen.name);
    for (Controller* controller : Engine::World::Current().FindAll<Controller>()) {
        // A controller being destroyed does not count, so a screen on its way out is reported as
        // inactive. The name must match in full.
        if (!controller->IsDestroying() && controller->Class().FullName() == name)
            return true;
    }
    return false;
}

void OpenPage(const Id& page, Parameters parameters, PageOptions options) {
    // Every page lives under the shell, the root of every controller.
    Controller* root = Controller::GetRootController();
    Navigator* navigator = root ? root->AsNavigator() : nullptr;
    // With no root controller, or a root that is no navigator, the request is logged and dropped,
    // and the caller is not told.
    if (!navigator) {
        Engine::Log::Error("cannot present view controller (no navigator).");
        return;
    }
    navigator->PresentNewViewController(
        ClassOf(page), {.canEscape = options.canEscape, .parameters = std::move(parameters)});
}

void OpenDialog(const Id& dialog, Parameters parameters, DialogOptions options) {
    ModalViewController::ShowModal(QualifiedName(dialog.name),
                                   {.parent = options.over,
                                    .parentObject = options.under,
                                    .parameters = std::move(parameters),
                                    .onLoad = std::move(options.onLoad),
                                    .onComplete = std::move(options.onClosed),
                                    .onError = std::move(options.onError)});
}

}  // namespace Kiln::Controllers::Main::Screens
