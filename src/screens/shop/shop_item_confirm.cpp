/*
 * Shows one item for purchase, sells it and hands over to the bought dialog. OnLoad takes the
 * record, and SetItem loads the icon and picks the buyable or not-enough look before reporting
 * ready. A press on the buy button runs the purchase and opens the next dialog, whose dismissal
 * closes this one too.
 */
#include "screens/shop/shop_item_confirm.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "framework/hit_testing.h"
#include "game/shop_purchase.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/convert_to_string_helper.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/shop/shop_item_bought.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::ItemForm;

void ShopItemConfirm::Bind(Engine::ClassBuilder<ShopItemConfirm>& c) {
    c.Base<ModalViewController>()
        .Field("_name", &ShopItemConfirm::_name)
        .Field("_icon", &ShopItemConfirm::_icon)
        .Field("_price", &ShopItemConfirm::_price)
        .Field("_cantBuy", &ShopItemConfirm::_cantBuy)
        .Field("_decideBtn", &ShopItemConfirm::_decideBtn)
        .Handler("OnPressBuy", &ShopItemConfirm::OnPressBuy)
        .PrefabPath("Prefabs/Main/ShopItemConfirmController");
}

void ShopItemConfirm::OnLoad(Completion completion) {
    _bought = false;
    _itemForm = ControllerParameter()->GetShared<ItemForm>(ParameterKey::ItemForm);
    // Completion gets false and no routine starts, so SetItem may rely on the record being there.
    if (!_itemForm) {
        Engine::Log::Error("ShopItemConfirm: opened without an ItemForm");
        completion(false);
        return;
    }
    StartRoutine(SetItem(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> ShopItemConfirm::SetItem(Completion completion) {
    const auto sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::ItemPath(_itemForm->id));
    _icon->sprite = sprite;
    _price->text = Kiln::Utility::ConvertToStringHelper::ConvertPriceToString(_itemForm->Price);
    // Affordability is read once, after the icon has loaded; the look does not follow later
    // changes of the coins.
    SwitchBuyable(
        Game::CanAfford(Kiln::SaveData::GameData::Instance().PlayerParameter(), *_itemForm));
    completion(true);
}

void ShopItemConfirm::Freeze() {
    SetPointerHitTesting(Owner(), false);
}

void ShopItemConfirm::Unfreeze() {
    SetPointerHitTesting(Owner(), true);
}

// The message and the buy button exclude each other. The question is written only for a buyable
// item, so the name text is empty beside the not-enough message.
void ShopItemConfirm::SwitchBuyable(bool buyable) {
    _cantBuy->SetActive(!buyable);
    _decideBtn->SetActive(buyable);
    auto& name = *_name;
    // A record without a name puts an empty string into the question; the name "Tea" gives
    // "Teaを注文しますか？".
    name.text = buyable && _itemForm
                    ? fmt::format(fmt::runtime(Question), _itemForm->Name.value_or(""))
                    : "";
}

void ShopItemConfirm::OnPressBuy() {
    if (!_itemForm)
        return;
    _bought = Game::Purchase(Kiln::SaveData::GameData::Instance(), *_itemForm);
    if (_bought)
        Kiln::Services::GameSound::PlayEffect(PurchaseSound);
    auto parameters = ParameterDictionary::New();
    // The key must be the bought dialog's own: its text is "ShopItem", while this dialog's key
    // reads "ItemForm", so using the latter would make that dialog refuse to load.
    parameters->Set(ShopItemBought::ParameterKey::ItemForm, _itemForm);
    // The callback gets a weak reference because this dialog may be gone by the time it runs.
    Engine::Weak<ShopItemConfirm> self = this;
    ModalViewController::ShowModal<ShopItemBought>(
        this, nullptr, parameters, [self](ShopItemBought* bought) {
            // Held by this dialog: the connection goes with it.
            if (auto* confirm = self.Get())
                confirm->_boughtDismissed = bought->dismissed.Connect([confirm] {
                    // A dialog already being torn down must not be dismissed again.
                    if (!confirm->IsDestroying())
                        confirm->Dismiss();
                });
        });
}

}  // namespace Kiln::Controllers::Main
