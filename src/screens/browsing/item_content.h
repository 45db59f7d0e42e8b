#pragma once
// A cell of the item lists: the item's name and icon, a tap on the whole cell and a detail
// button, each handed to the screen. Without a click event the cell cannot be tapped; without
// a detail event it shows no detail button.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "master/item_form.h"
#include "screens/common/views/list_cell.h"
#include "screens/details/shade_item_icon.h"

namespace Kiln::Views {

class ItemContent final : public ListCell<ItemContent, Kiln::Entities::Forms::ItemForm> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/ItemList/ItemContentPrefab";

    static void Bind(Engine::ClassBuilder<ItemContent>& c) {
        c.Field("_name", &ItemContent::_name)
            .Field("_icon", &ItemContent::_icon)
            .Field("_detail", &ItemContent::_detail)
            .Field("_panel", &ItemContent::_panel)
            .Handler("OnPress", &ItemContent::OnPress)
            .Handler("OnPressDetail", &ItemContent::OnPressDetail);
    }

    const std::shared_ptr<const Record>& ItemForm() const { return Form(); }

    Engine::Task<> Set(std::shared_ptr<const Record> itemForm, Event detailEvent, Event clickEvent);

private:
    Engine::Weak<Engine::Text> _name;
    Engine::Weak<ShadeItemIcon> _icon;
    Engine::Weak<Engine::Button> _detail;
    Engine::Weak<Engine::Button> _panel;
};

}  // namespace Kiln::Views
