#pragma once
// Opens a screen of the game by its id, with its arguments:
//   Open(Screens::CharacterDetail, {.form = form, .isHome = true});
// A page goes through the shell's navigator, a dialog over the app's root controller. One this
// build does not have logs a warning and fails the usual way; the opener stays usable.

#include <functional>
#include <type_traits>

#include "engine/core/scene_object.h"
#include "framework/controller.h"
#include "framework/modal_view_controller.h"
#include "screens/screen_ids.h"

namespace Kiln::Controllers::Main::Screens {

struct PageOptions {
    // False forgets the history, so that the new page cannot go back.
    bool canEscape = true;
};
// Every member may stay empty.
struct DialogOptions {
    // The controller it opens over; none: the app's root controller.
    Controller* over = nullptr;
    // Where it is created; none: the object of the controller it opens over.
    Engine::SceneObject* under = nullptr;
    // After it has loaded and before it appears.
    std::function<void(ModalViewController*)> onLoad = nullptr;
    // When it has closed; with none when the layout's controller is not the screen's class.
    std::function<void(ModalViewController*)> onClosed = nullptr;
    // When it failed to load.
    ErrorCallback onError = nullptr;
};

// The class registered under the screen's name, else a warning and a class every load refuses.
ControllerClass ClassOf(const Id& screen);
// Whether a live controller of the screen is active anywhere in the app.
bool IsActive(const Id& screen);
void OpenPage(const Id& page, Parameters parameters, PageOptions options);
void OpenDialog(const Id& dialog, Parameters parameters, DialogOptions options);

template <class Arguments>
void Open(const Page<Arguments>& page, const std::type_identity_t<Arguments>& arguments = {},
          PageOptions options = {}) {
    OpenPage(page, arguments.ToParameters(), options);
}
template <class Arguments>
void Open(const Dialog<Arguments>& dialog, const std::type_identity_t<Arguments>& arguments = {},
          DialogOptions options = {}) {
    OpenDialog(dialog, arguments.ToParameters(), std::move(options));
}

}  // namespace Kiln::Controllers::Main::Screens
