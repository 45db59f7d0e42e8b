/*
 * Ties the shared list page to the shop's cell type and prefab, and forwards new items to the
 * base's AddCell.
 */
#pragma once
// One page of the shop: four items, on the shared page builder.

#include <string_view>

#include "engine/reflect/class_builder.h"
#include "screens/common/views/list_pages.h"
#include "screens/shop/shop_item.h"

namespace Kiln::Views {

class ShopItemListPage final : public ListPage<ShopItemListPage, ShopItem> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Shop/ShopItemListPagePrefab";
    static void Bind(Engine::ClassBuilder<ShopItemListPage>&) {}

    // Both events have the same type, so the compiler would not notice a swap; keep the order of
    // ShopItem::Set, detail first.
    Engine::Task<Engine::Weak<ShopItem>> AddItem(std::shared_ptr<const Record> form,
                                                 Event detailEvent, Event confirmEvent) {
        return AddCell(std::move(form), std::move(detailEvent), std::move(confirmEvent));
    }
};

}  // namespace Kiln::Views
