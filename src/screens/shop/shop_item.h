#pragma once
// One item of the shop: its name, price and icon, a tap on the icon for its detail and the buy
// button for the confirmation. An owned item shows the sold mark, a shaded icon and a buy button
// that takes no taps.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "master/item_form.h"
#include "screens/common/views/list_cell.h"
#include "screens/details/shade_item_icon.h"

namespace Kiln::Views {

// Of the list's two events, the detail event is the icon's and the click event the buy button's.
class ShopItem final : public ListCell<ShopItem, Kiln::Entities::Forms::ItemForm> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Shop/ShopItemPrefab";

    static void Bind(Engine::ClassBuilder<ShopItem>& c) {
        c.Field("_name", &ShopItem::_name)
            .Field("_price", &ShopItem::_price)
            .Field("_icon", &ShopItem::_icon)
            .Field("_soldImage", &ShopItem::_soldImage)
            .Field("_confirmButton", &ShopItem::_confirmButton)
            .Handler("OnPressConfirm", &ShopItem::OnPressConfirm)
            .Handler("OnPressDetail", &ShopItem::OnPressDetail);
    }

    const std::shared_ptr<const Record>& ItemForm() const { return Form(); }

    Engine::Task<> Set(std::shared_ptr<const Record> itemForm, Event detailEvent,
                       Event confirmEvent);
    // Whether the player owns the item.
    bool Sold() const;
    void JudgeSoldImage() { SetSoldImage(Sold()); }
    void SetSoldImage(bool show);
    // Ignored for an owned item, whatever the button shows.
    void OnPressConfirm();

private:
    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Text> _price;
    Engine::Weak<ShadeItemIcon> _icon;
    Engine::Weak<Engine::SceneObject> _soldImage;
    Engine::Weak<Engine::Button> _confirmButton;
};

}  // namespace Kiln::Views
