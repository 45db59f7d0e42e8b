#include "screens/shop/shop_item.h"

#include <algorithm>

#include "screens/common/utility/convert_to_string_helper.h"
#include "state/game_data.h"

namespace Kiln::Views {

Engine::Task<> ShopItem::Set(std::shared_ptr<const Record> itemForm, Event detailEvent,
                             Event confirmEvent) {
    _form = std::move(itemForm);
    if (auto* price = _price.Get())
        price->text =
            _form ? Kiln::Utility::ConvertToStringHelper::ConvertPriceToString(_form->Price) : "";
    if (auto* name = _name.Get())
        name->text = _form ? _form->Name.value_or("") : "";
    Engine::Weak<ShopItem> self = this;
    if (auto* icon = _icon.Get()) {
        auto set = icon->Set(_form);
        co_await set;
    }
    if (!self)
        co_return;
    _detailEvent = std::move(detailEvent);
    _clickEvent = std::move(confirmEvent);
    JudgeSoldImage();
}

bool ShopItem::Sold() const {
    if (!_form)
        return false;
    const auto& items = Kiln::SaveData::GameData::Instance().PlayerParameter().Items();
    return std::find(items.begin(), items.end(), _form->id) != items.end();
}

void ShopItem::SetSoldImage(bool show) {
    if (auto* sold = _soldImage.Get())
        sold->SetActive(show);
    if (auto* icon = _icon.Get())
        icon->Disable(show);
    if (auto* button = _confirmButton.Get())
        button->SetInteractable(!show);
}

void ShopItem::OnPressConfirm() {
    if (!Sold())
        OnPress();
}

}  // namespace Kiln::Views
