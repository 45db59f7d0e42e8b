#pragma once
// The screens this build has: each group registers its screens' classes under their ids
// (RegisterScreen<Home>(Screens::Home) in RegisterHomeClasses), once at start-up; the script
// driver and the tests list them from here.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"
#include "screens/screen_ids.h"

namespace Kiln::Controllers::Main::Screens {

struct Registered {
    std::string name;
    bool isDialog = false;
};

// "Kiln.Controllers.Main.<name>".
std::string QualifiedName(std::string_view name);
// Every screen registered so far, by name.
const std::vector<Registered>& All();
// The registered screen of that name; none for a name that is no screen of this build.
const Registered* Find(std::string_view name);
void Add(Registered screen);

// The class under the screen's name, its layout from the class's own PrefabPath.
template <class T, class Arguments>
void RegisterScreen(const Page<Arguments>& page) {
    static_assert(!std::is_base_of_v<ModalViewController, T>, "a dialog is a Dialog<>");
    Engine::RegisterClass<T>(QualifiedName(page.name));
    Add({std::string(page.name), false});
}
template <class T, class Arguments>
void RegisterScreen(const Dialog<Arguments>& dialog) {
    static_assert(std::is_base_of_v<ModalViewController, T>, "a page is a Page<>");
    Engine::RegisterClass<T>(QualifiedName(dialog.name));
    Add({std::string(dialog.name), true});
}

}  // namespace Kiln::Controllers::Main::Screens
