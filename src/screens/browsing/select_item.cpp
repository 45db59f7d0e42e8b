/*
 * Supplies the item side of the shared picker: OnLoad turns the owned ids into pages, and the
 * cells call back with either a choice or a request for the detail.
 */
#include "screens/browsing/select_item.h"

#include "framework/modal_view_controller.h"
#include "screens/open_screen.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void SelectItem::OnLoad(Completion completion) {
    _itemForms = LoadData();
    LoadPages(_itemForms, &SelectItem::OnClickItem, std::move(completion));
}

std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> SelectItem::LoadData() const {
    return LoadOwned(Kiln::SaveData::GameData::Instance().PlayerParameter().Items());
}

void SelectItem::OnClickItem(Kiln::Views::ItemContent& content) {
    // Without a record nothing is stored or saved and the picker stays open.
    if (const auto& form = content.ItemForm())
        ChooseAndClose([&](auto& broadcast) { broadcast.Item(form->id); });
}

void SelectItem::OnClickDetail(Kiln::Views::ItemContent& content) {
    Screens::Open(Screens::ItemDetail, {.form = content.ItemForm()});
}

}  // namespace Kiln::Controllers::Main
