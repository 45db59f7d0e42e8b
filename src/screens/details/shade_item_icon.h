#pragma once
// An item's icon, used by item cells, the item detail and the shop: the picture twice, the
// shade above the icon. Dimmed for an item shown as sold: the shade goes and the icon fades.

#include <memory>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "master/item_form.h"

namespace Kiln::Views {

class ShadeItemIcon final : public Engine::Component {
public:
    static constexpr float DisabledAlpha = 0.5f;

    static void Bind(Engine::ClassBuilder<ShadeItemIcon>& c) {
        c.Field("_icon", &ShadeItemIcon::_icon).Field("_shadeIcon", &ShadeItemIcon::_shadeIcon);
    }

    // Loads the item's picture into both images; the icon shows once it is in. Run it as a
    // routine of this component, so that it ends with the icon.
    Engine::Task<> Set(std::shared_ptr<const Kiln::Entities::Forms::ItemForm> itemForm);
    void Disable(bool disable);

private:
    Engine::Weak<Engine::Image> _icon;
    Engine::Weak<Engine::Image> _shadeIcon;
};

}  // namespace Kiln::Views
