#include "screens/shop/shop_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"
#include "screens/details/details_classes.h"
#include "screens/screen_registry.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_item.h"
#include "screens/shop/shop_item_bought.h"
#include "screens/shop/shop_item_confirm.h"
#include "screens/shop/shop_item_list_page.h"
#include "widgets/widget_classes.h"

namespace Kiln::Controllers::Main {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterShopClasses() {
    static const bool registered = [] {
        Engine::RegisterUiClasses();
        RegisterFrameworkClasses();
        RegisterDetailClasses();
        Kiln::Utility::UI::RegisterWidgetClasses();
        Screens::RegisterScreen<Shop>(Screens::Shop);
        Engine::RegisterClass<Kiln::Views::ShopItemListPage>("Kiln.Views.ShopItemListPage");
        Engine::RegisterClass<Kiln::Views::ShopItem>("Kiln.Views.ShopItem");
        Screens::RegisterScreen<ShopItemConfirm>(Screens::ShopItemConfirm);
        Screens::RegisterScreen<ShopItemBought>(Screens::ShopItemBought);
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
