#pragma once
// The item detail dialog: an item's name, description, icon and review. It opens from the item
// list, the item picker and the shop.

#include <memory>
#include <string_view>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/item_form.h"
#include "screens/details/item_review.h"
#include "screens/details/shade_item_icon.h"

namespace Kiln::Controllers::Main {

class ItemDetail final : public ModalViewController {
public:
    struct ParameterKey {
        // An ItemForm record; without one the dialog does not open.
        static constexpr std::string_view ItemForm = "ItemForm";
    };

    static void Bind(Engine::ClassBuilder<ItemDetail>& c) {
        c.Base<ModalViewController>()
            .Field("_name", &ItemDetail::_name)
            .Field("_description", &ItemDetail::_description)
            .Field("_itemIcon", &ItemDetail::_itemIcon)
            .Field("_review", &ItemDetail::_review)
            .PrefabPath("Prefabs/Main/ItemDetailController");
    }

    void OnLoad(Completion completion) override;
    void SetItem();

    const std::shared_ptr<const Kiln::Entities::Forms::ItemForm>& Item() const { return _itemForm; }

private:
    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Text> _description;
    Engine::Weak<Kiln::Views::ShadeItemIcon> _itemIcon;
    Engine::Weak<Kiln::Views::ItemReview> _review;
    std::shared_ptr<const Kiln::Entities::Forms::ItemForm> _itemForm;
};

}  // namespace Kiln::Controllers::Main
