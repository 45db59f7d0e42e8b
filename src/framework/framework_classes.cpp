/*
 * Fills the class registry from one list, pairing each component type with the string it is
 * registered under. The list sits in the initialiser of a function-local static, so control
 * reaches it on the first call only. A new component needs its header included here and its own
 * line in the list.
 */
#include "framework/framework_classes.h"

#include "engine/reflect/class_builder.h"
#include "framework/back_key_service.h"
#include "framework/base.h"
#include "framework/black_cover_view.h"
#include "framework/controller_loader.h"
#include "framework/root_controller_activator.h"
#include "framework/singleton_event_system.h"
#include "framework/sub_canvas_controller_modal_style_wrapper.h"
#include "framework/sub_canvas_controller_normal_style_wrapper.h"

// One list rather than a static initialiser beside each class: a class registered only from a
// static library's object file vanishes when nothing else links that file.
void RegisterFrameworkClasses() {
    // The language runs this initialiser once, and a second thread arriving meanwhile waits for it
    // to finish. The loader and the app can therefore call in either order without registering a
    // class twice.
    static const bool registered = [] {
        Engine::RegisterClass<Controller>("Controller");
        Engine::RegisterClass<Base>("Base");
        Engine::RegisterClass<ModalViewController>("ModalViewController");
        Engine::RegisterClass<SubCanvasController>("SubCanvasController");
        Engine::RegisterClass<SubCanvasControllerModalStyleWrapper>(
            "SubCanvasControllerModalStyleWrapper");
        Engine::RegisterClass<SubCanvasControllerNormalStyleWrapper>(
            "SubCanvasControllerNormalStyleWrapper");
        Engine::RegisterClass<BlackCoverView>("BlackCoverView");
        Engine::RegisterClass<ControllerLoader>("ControllerLoader");
        Engine::RegisterClass<RootControllerActivator>("RootControllerActivator");
        Engine::RegisterClass<BackKeyService>("BackKeyService");
        Engine::RegisterClass<SingletonEventSystem>("SingletonEventSystem");
        return true;
    }();
    (void)registered;
}
