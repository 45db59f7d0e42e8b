/*
 * Fills one shop cell and switches its look between buyable and sold. Set writes the price first,
 * then waits for the shared cell code to handle name, icon and events, and judges the sold state
 * last.
 */
#include "screens/shop/shop_item.h"

#include <algorithm>

#include "screens/common/utility/convert_to_string_helper.h"
#include "state/game_data.h"

namespace Kiln::Views {

Engine::Task<> ShopItem::Set(std::shared_ptr<const Record> itemForm, Event detailEvent,
                             Event confirmEvent) {
    _price->text =
        itemForm ? Kiln::Utility::ConvertToStringHelper::ConvertPriceToString(itemForm->Price) : "";
    // Moves the record away, so the price above has to be read first.
    auto shared = SetNameIconAndEvents(std::move(itemForm), std::move(detailEvent),
                                       std::move(confirmEvent), _name, _icon);
    const bool kept = co_await shared;
    // A false result ends the fill here and leaves the sold look untouched.
    if (!kept)
        co_return;
    JudgeSoldImage();
}

bool ShopItem::Sold() const {
    if (!_form)
        return false;
    const auto& items = Kiln::SaveData::GameData::Instance().PlayerParameter().Items();
    return std::find(items.begin(), items.end(), _form->id) != items.end();
}

void ShopItem::SetSoldImage(bool show) {
    _soldImage->SetActive(show);
    _icon->Disable(show);
    _confirmButton->SetInteractable(!show);
}

// Ownership is looked up again at the press, so a button still showing the old state cannot open
// the confirmation.
void ShopItem::OnPressConfirm() {
    if (!Sold())
        OnPress();
}

}  // namespace Kiln::Views
