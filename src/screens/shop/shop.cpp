/*
 * Lists the shop's items in pages and opens a detail or purchase dialog for the one pressed.
 * LoadData turns the master records and the player's owned items into an ordered list, from which
 * ShopItemListPage builds the pages under the item root. Opening the page and refreshing it after
 * a purchase both go through these two steps. The two press events are created once in OnLoad and
 * handed to each build.
 */
#include "screens/shop/shop.h"

#include "engine/log/log.h"
#include "framework/modal_view_controller.h"
#include "game/shop_display_order.h"
#include "screens/common/views/build_pages.h"
#include "screens/details/item_detail.h"
#include "screens/screen_list.h"
#include "screens/shop/shop_item_confirm.h"
#include "screens/shop/shop_item_list_page.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::ItemForm;
using Kiln::Views::ShopItem;
using Kiln::Views::ShopItemListPage;

void Shop::Bind(Engine::ClassBuilder<Shop>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Shop::_masterManager)
        .Inject("_resource", &Shop::_resource)
        .Field("_itemRoot", &Shop::_itemRoot)
        .Field("_pages", &Shop::_pages)
        .Handler("OnClickHome", &Shop::OnClickHome)
        .Handler("OnClickStudio", &Shop::OnClickStudio)
        .PrefabPath("Prefabs/Main/ShopController");
}

void Shop::OnLoad(Completion completion) {
    // Both events must be set before Build starts, since it passes them on to the item pages.
    _detailEvent = PressEvent(*this, &Shop::OnPressItemDetail);
    _confirmEvent = PressEvent(*this, &Shop::OnPressItemConfirm);
    // The page's object may still be inactive during its load, so the routine is told to run
    // regardless.
    StartRoutine(Build(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> Shop::Build(Completion completion) {
    _itemForms = LoadData();
    auto build = ShopItemListPage::Create(_itemForms, _detailEvent, _confirmEvent, _itemRoot);
    co_await build;
    // Success is reported even for an empty list, so missing master data gives a shop without
    // items, not a failed load.
    completion(true);
}

void Shop::OnWillAppear() {
    _pages->Resize();
    Base::OnWillAppear();
}

// Gives the records in display order. Without the master manager or the item registry the list
// comes back empty, with the reason logged.
Shop::Items Shop::LoadData() {
    Items items;
    auto* resources = _resource.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    const auto* registry = database ? database->Get<ItemForm>() : nullptr;
    if (!master || !registry) {
        Engine::Log::Error("Shop: no master data to list the items");
        return items;
    }
    auto& owned = Kiln::SaveData::GameData::Instance().PlayerParameter().Items();
    // The registry supplies only the ids; the records themselves come from the master manager's
    // cache. An id absent there is logged and skipped, so one missing record costs one item and
    // not the whole list.
    for (const int32_t id : Game::ShopDisplayOrder(registry->Ids(), owned)) {
        if (auto item = master->Get<int32_t, ItemForm>(id))
            items.push_back(std::move(item));
        else
            Engine::Log::Warning("Shop: item " + std::to_string(id) + " is not in the cache");
    }
    return items;
}

void Shop::OnPressItemDetail(ShopItem& item) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, item.ItemForm());
    ModalViewController::ShowModal<ItemDetail>(nullptr, nullptr, parameters);
}

void Shop::OnPressItemConfirm(ShopItem& item) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ShopItemConfirm::ParameterKey::ItemForm, item.ItemForm());
    // The dialog's callback may come after the shop is gone, hence the weak reference.
    Engine::Weak<Shop> self = this;
    ModalViewController::ShowModal<ShopItemConfirm>(nullptr, nullptr, parameters, nullptr,
                                                    [self](ShopItemConfirm* confirm) {
                                                        // Closing the dialog without buying leaves the list
                                                        // as it stands.
                                                        if (self && confirm && confirm->Bought())
                                                            self->StartRoutine(self->Refresh());
                                                    });
}

// Reads the list again because the player's owned items feed the display order and a purchase can
// change them. The old entries are destroyed before the new pages are built under the same root,
// and the pages are resized last, once the build has finished.
Engine::Task<> Shop::Refresh() {
    _itemForms = LoadData();
    auto& root = *_itemRoot;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        root.Child(i).Destroy();
    auto build = ShopItemListPage::Create(_itemForms, _detailEvent, _confirmEvent, _itemRoot);
    co_await build;
    _pages->Resize();
}

void Shop::OnClickHome() {
    PresentViewController(Screens::ClassOf(Screens::Home), true, nullptr, nullptr);
}

void Shop::OnClickStudio() {
    // While a broadcast is waiting, the studio button leads to the broadcast page instead of the
    // studio.
    const bool onAir = Kiln::SaveData::GameData::Instance().BroadcastParameter().IsWaiting();
    PresentViewController(Screens::ClassOf(onAir ? Screens::Broadcast : Screens::Studio), true,
                          nullptr, nullptr);
}

}  // namespace Kiln::Controllers::Main
