#include "screens/details/details_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/details/character_detail.h"
#include "screens/details/character_icon.h"
#include "screens/details/item_detail.h"
#include "screens/details/item_review.h"
#include "screens/details/shade_item_icon.h"
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterDetailClasses() {
    static const bool registered = [] {
        Engine::RegisterUiClasses();
        RegisterFrameworkClasses();
        Screens::RegisterScreen<ItemDetail>(Screens::ItemDetail);
        Screens::RegisterScreen<CharacterDetail>(Screens::CharacterDetail);
        Engine::RegisterClass<Kiln::Views::ShadeItemIcon>("Kiln.Views.ShadeItemIcon");
        Engine::RegisterClass<Kiln::Views::ItemReview>("Kiln.Views.ItemReview");
        Engine::RegisterClass<Kiln::Views::CharacterIcon>("Kiln.Views.CharacterIcon");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
