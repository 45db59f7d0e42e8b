/*
 * Loads the item's icon before the dialog reports itself ready, and announces its closing through
 * a signal. OnLoad takes the record from the parameters and hands the completion to SetIcon, which
 * calls it once the sprite is in place.
 */
#include "screens/shop/shop_item_bought.h"

#include "engine/log/log.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"

namespace Kiln::Controllers::Main {

void ShopItemBought::Bind(Engine::ClassBuilder<ShopItemBought>& c) {
    c.Base<ModalViewController>()
        .Field("_icon", &ShopItemBought::_icon)
        .PrefabPath("Prefabs/Main/ShopItemBoughtController");
}

void ShopItemBought::OnLoad(Completion completion) {
    _itemForm =
        ControllerParameter()->GetShared<Kiln::Entities::Forms::ItemForm>(ParameterKey::ItemForm);
    // The load fails here before the routine starts, which is why SetIcon can use the record
    // unchecked.
    if (!_itemForm) {
        Engine::Log::Error("ShopItemBought: opened without an ItemForm");
        completion(false);
        return;
    }
    StartRoutine(SetIcon(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> ShopItemBought::SetIcon(Completion completion) {
    const auto sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::ItemPath(_itemForm->id));
    _icon->sprite = sprite;
    completion(true);
}

void ShopItemBought::Dismiss() {
    // The dialog's own closing comes first; listeners then react to it, as the confirmation does
    // by closing itself.
    ModalViewController::Dismiss();
    dismissed.Emit();
}

}  // namespace Kiln::Controllers::Main
