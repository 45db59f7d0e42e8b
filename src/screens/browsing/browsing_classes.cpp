#include "screens/browsing/browsing_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/browsing/character_content.h"
#include "screens/browsing/item_content.h"
#include "screens/browsing/item_list.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/select_character.h"
#include "screens/browsing/select_item.h"
#include "screens/details/details_classes.h"
#include "screens/screen_registry.h"
#include "widgets/widget_classes.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterBrowsingClasses() {
    static const bool registered = [] {
        RegisterDetailClasses();
        Kiln::Utility::UI::RegisterWidgetClasses();
        Screens::RegisterScreen<SelectCharacter>(Screens::SelectCharacter);
        Screens::RegisterScreen<SelectItem>(Screens::SelectItem);
        Screens::RegisterScreen<ItemList>(Screens::ItemList);
        Engine::RegisterClass<Kiln::Views::CharacterListPage>("Kiln.Views.CharacterListPage");
        Engine::RegisterClass<Kiln::Views::ItemListPage>("Kiln.Views.ItemListPage");
        Engine::RegisterClass<Kiln::Views::CharacterContent>("Kiln.Views.CharacterContent");
        Engine::RegisterClass<Kiln::Views::ItemContent>("Kiln.Views.ItemContent");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
