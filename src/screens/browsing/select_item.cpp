#include "screens/browsing/select_item.h"

#include "framework/modal_view_controller.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/owned_records.h"
#include "screens/common/views/build_pages.h"
#include "screens/details/item_detail.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void SelectItem::OnLoad(Completion completion) {
    _itemForms = LoadData();
    StartRoutine(
        BuildPages<Kiln::Views::ItemListPage>(
            _itemForms, PressEvent(*this, &SelectItem::OnClickDetail),
            PressEvent(*this, &SelectItem::OnClickItem), _pagesRoot, std::move(completion)),
        Engine::WhileDisabled::Run);
}

void SelectItem::OnWillAppear() {
    if (auto* pages = _pages.Get())
        pages->Resize();
    Base::OnWillAppear();
}

std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> SelectItem::LoadData() const {
    return OwnedRecords<Kiln::Entities::Forms::ItemForm>(
        _masterManager.Get(), Kiln::SaveData::GameData::Instance().PlayerParameter().Items());
}

void SelectItem::OnClickItem(Kiln::Views::ItemContent& content) {
    if (!content.ItemForm())
        return;
    auto& game = Kiln::SaveData::GameData::Instance();
    game.BroadcastParameter().Item(content.ItemForm()->id);
    game.Save();
    Dismiss();
}

void SelectItem::OnClickDetail(Kiln::Views::ItemContent& content) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, content.ItemForm());
    ModalViewController::ShowModal<ItemDetail>(nullptr, nullptr, parameters);
}

void SelectItem::OnClickBack() {
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
