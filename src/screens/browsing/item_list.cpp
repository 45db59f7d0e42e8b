/*
 * Lists the owned items and opens the detail of the one tapped. OnLoad hands the records and the
 * completion to the page-building routine, so success is reported from there and not when OnLoad
 * returns. A tap comes back with its cell, whose record is passed on to the modal.
 */
#include "screens/browsing/item_list.h"

#include "framework/modal_view_controller.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/owned_records.h"
#include "screens/common/views/build_pages.h"
#include "screens/details/item_detail.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void ItemList::OnLoad(Completion completion) {
    // No detail button: a tap on the cell opens the detail.
    StartRoutine(BuildPages<Kiln::Views::ItemListPage>(
                     LoadData(), nullptr, PressEvent(*this, &ItemList::OnPressItemDetail),
                     _pagesRoot, _empty, std::move(completion)),
                 Engine::WhileDisabled::Run);
}

void ItemList::OnWillAppear() {
    _pages->Resize();
    Base::OnWillAppear();
}

// Owned ids 3, 1, 3 give the records 1, 3, 3: sorted by id, duplicates kept. With no master
// manager the list is empty.
std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> ItemList::LoadData() const {
    return OwnedRecords<Kiln::Entities::Forms::ItemForm>(
        _master.Get(), Kiln::SaveData::GameData::Instance().PlayerParameter().Items());
}

void ItemList::OnPressItemDetail(Kiln::Views::ItemContent& content) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, content.ItemForm());
    ModalViewController::ShowModal<ItemDetail>(nullptr, nullptr, parameters);
}

void ItemList::OnClickBack() {
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
