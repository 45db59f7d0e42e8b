#pragma once
// Tells the player the item is theirs. Closing it says so (dismissed), so that the confirmation
// that opened it closes too.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "framework/modal_view_controller.h"
#include "master/item_form.h"

namespace Kiln::Controllers::Main {

class ShopItemBought final : public ModalViewController {
public:
    struct ParameterKey {
        // An ItemForm record (the key's text is not the constant's name).
        static constexpr std::string_view ItemForm = "ShopItem";
    };

    static void Bind(Engine::ClassBuilder<ShopItemBought>& c);

    void OnLoad(Completion completion) override;
    void Dismiss() override;

    Engine::Signal<> dismissed;

private:
    Engine::Task<> SetIcon(Completion completion);

    Engine::Weak<Engine::Image> _icon;
    std::shared_ptr<const Kiln::Entities::Forms::ItemForm> _itemForm;
};

}  // namespace Kiln::Controllers::Main
