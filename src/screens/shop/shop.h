#pragma once
// The shop: every item of the master data, four to a page, those not owned first. The icon opens
// the item's detail, the buy button the confirmation; the list is built again only after a
// purchase. Home and the studio (the broadcast while one runs) are a tap away.

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "master/item_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/shop/shop_item.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

class Shop final : public Base {
public:
    using Items = std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>>;

    static void Bind(Engine::ClassBuilder<Shop>& c);

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    // The items in display order; sorts the player's stored items on the way.
    Items LoadData();
    void OnPressItemDetail(Kiln::Views::ShopItem& item);
    void OnPressItemConfirm(Kiln::Views::ShopItem& item);
    void OnClickHome();
    void OnClickStudio();

    Kiln::Utility::UI::ScrollPage* Pages() const { return _pages.Get(); }
    const Items& ItemForms() const { return _itemForms; }

private:
    Engine::Task<> Build(Completion completion);
    Engine::Task<> Refresh();

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resource;
    Engine::Weak<Engine::SceneObject> _itemRoot;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Items _itemForms;
    Kiln::Views::ShopItem::Event _detailEvent;
    Kiln::Views::ShopItem::Event _confirmEvent;
};

}  // namespace Kiln::Controllers::Main
