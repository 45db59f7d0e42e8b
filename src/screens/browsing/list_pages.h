/*
 * Gives the shared ListPage its two concrete forms, one for each cell class. Both add only a
 * layout path and a named way into AddCell, so a change to how cells are added belongs in the
 * base.
 */
#pragma once
// The pages of the character and item lists: four cells to a page, on the shared page builder.

#include <string_view>

#include "engine/reflect/class_builder.h"
#include "screens/browsing/character_content.h"
#include "screens/browsing/item_content.h"
#include "screens/common/views/list_pages.h"

namespace Kiln::Views {

class CharacterListPage final : public ListPage<CharacterListPage, CharacterContent> {
public:
    static constexpr std::string_view PrefabPath =
        "Prefabs/Views/SelectCharacter/CharacterListPagePrefab";
    // Empty because the page declares no fields or handlers of its own.
    static void Bind(Engine::ClassBuilder<CharacterListPage>&) {}

    // The result is a weak reference: test it after the wait, as the cell may be gone.
    Engine::Task<Engine::Weak<CharacterContent>> AddCharactor(std::shared_ptr<const Record> form,
                                                              Event detailEvent, Event clickEvent) {
        return AddCell(std::move(form), std::move(detailEvent), std::move(clickEvent));
    }
};

class ItemListPage final : public ListPage<ItemListPage, ItemContent> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/ItemList/ItemListPagePrefab";
    static void Bind(Engine::ClassBuilder<ItemListPage>&) {}

    Engine::Task<Engine::Weak<ItemContent>> AddItem(std::shared_ptr<const Record> form,
                                                    Event detailEvent, Event clickEvent) {
        // Either event may be empty; ItemContent then switches off the matching control.
        return AddCell(std::move(form), std::move(detailEvent), std::move(clickEvent));
    }
};

}  // namespace Kiln::Views
