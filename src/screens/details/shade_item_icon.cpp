/*
 * Loads one item picture and gives the same sprite to both images of the icon, and dims the icon
 * by hiding the shade and lowering the alpha.
 */
#include "screens/details/shade_item_icon.h"

#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"

namespace Kiln::Views {

Engine::Task<> ShadeItemIcon::Set(std::shared_ptr<const Kiln::Entities::Forms::ItemForm> itemForm) {
    if (!itemForm)
        co_return;
    const auto sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::ItemPath(itemForm->id));
    // A missing picture leaves the icon empty: hidden, rather than a blank square.
    if (!sprite)
        co_return;
    _shadeIcon->sprite = sprite;
    auto& icon = *_icon;
    icon.sprite = sprite;
    icon.Owner().SetActive(true);
}

void ShadeItemIcon::Disable(bool disable) {
    _shadeIcon->Owner().SetActive(!disable);
    // Only the alpha changes, to 0.5 when disabled and 1.0 when enabled; the tint is kept.
    _icon->color = _icon->color->WithAlpha(disable ? DisabledAlpha : 1.0f);
}

}  // namespace Kiln::Views
