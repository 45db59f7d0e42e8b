/*
 * Opens the item dialog only when its parameters hold an item record, and fills it before
 * reporting success. OnLoad stores the record and SetItem spreads it over the texts, the icon and
 * the review.
 */
#include "screens/details/item_detail.h"
#include "screens/screen_ids.h"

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
    // SetItem is public and may be called before OnLoad has stored a record; the fields then stay
    // as they are.
    if (!_itemForm)
        return;
    _name->text = _itemForm->Name.value_or("");
    _description->text = _itemForm->Description.value_or("");
    // Not awaited: the dialog opens at once and the icon shows when its picture is in.
    _itemIcon->StartRoutine(_itemIcon->Set(_itemForm));
    _review->Set(*_itemForm);
}

Parameters Screens::ItemDetailArguments::ToParameters() const {
    return Screens::RecordParameters(ItemDetail::ParameterKey::ItemForm, form);
}

}  // namespace Kiln::Controllers::Main
