#include "screens/details/item_detail.h"

namespace Kiln::Controllers::Main {

void ItemDetail::OnLoad(Completion completion) {
    const auto& parameters = ControllerParameter();
    if (!parameters || !parameters->Contains(ParameterKey::ItemForm)) {
        completion(false);
        return;
    }
    _itemForm = parameters->GetShared<Kiln::Entities::Forms::ItemForm>(ParameterKey::ItemForm);
    if (!_itemForm) {
        completion(false);
        return;
    }
    SetItem();
    completion(true);
}

void ItemDetail::SetItem() {
    if (!_itemForm)
        return;
    if (auto* name = _name.Get())
        name->text = _itemForm->Name.value_or("");
    if (auto* description = _description.Get())
        description->text = _itemForm->Description.value_or("");
    // Not awaited: the dialog opens at once and the icon shows when its picture is in.
    if (auto* icon = _itemIcon.Get())
        icon->StartRoutine(icon->Set(_itemForm));
    if (auto* review = _review.Get())
        review->Set(*_itemForm);
}

}  // namespace Kiln::Controllers::Main
