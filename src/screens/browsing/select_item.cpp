/*
 * Loads the owned items into the picker and answers presses on their cells. `OnLoad` stores what
 * `LoadData` returns and hands it to the page builder along with the click handler. Choosing an
 * item stores just its id in the broadcast; asking for detail passes the whole record to a modal.
 */
#include "screens/browsing/select_item.h"

#include "framework/modal_view_controller.h"
#include "screens/details/item_detail.h"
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
    // Without a record in the cell there is no id to store, so the picker stays open.
    if (const auto& form = content.ItemForm())
        ChooseAndClose([&](auto& broadcast) { broadcast.Item(form->id); });
}

void SelectItem::OnClickDetail(Kiln::Views::ItemContent& content) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, content.ItemForm());
    ModalViewController::ShowModal<ItemDetail>(nullptr, nullptr, parameters);
}

}  // namespace Kiln::Controllers::Main
