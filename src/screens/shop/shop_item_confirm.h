#pragma once
// The purchase confirmation: the item's icon and price, and either the question and the buy
// button or, when the coins do not suffice, the not-enough message.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/connection.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/item_form.h"

namespace Kiln::Controllers::Main {

class ShopItemConfirm final : public ModalViewController {
public:
    struct ParameterKey {
        // An ItemForm record; without one the dialog does not open.
        static constexpr std::string_view ItemForm = "ItemForm";
    };
    // {0} the item's name.
    static constexpr std::string_view Question = "{0}を注文しますか？";
    static constexpr std::string_view PurchaseSound = "purchase";

    static void Bind(Engine::ClassBuilder<ShopItemConfirm>& c);

    void OnLoad(Completion completion) override;
    // Under the bought dialog its buttons take no taps.
    void Freeze() override;
    void Unfreeze() override;
    void SwitchBuyable(bool buyable);
    void OnPressBuy();

    // True once this dialog has sold its item.
    bool Bought() const { return _bought; }

private:
    Engine::Task<> SetItem(Completion completion);

    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Image> _icon;
    Engine::Weak<Engine::Text> _price;
    Engine::Weak<Engine::SceneObject> _cantBuy;
    Engine::Weak<Engine::SceneObject> _decideBtn;
    std::shared_ptr<const Kiln::Entities::Forms::ItemForm> _itemForm;
    bool _bought = false;
    Engine::Connection _boughtDismissed;
};

}  // namespace Kiln::Controllers::Main
