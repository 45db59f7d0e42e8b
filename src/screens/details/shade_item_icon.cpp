/*
 * Loads an item's picture into two stacked images, and dims the pair on request.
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
    // Both references are looked up only after the wait, since an image may be gone by the time
    // the picture arrives.
    if (auto* shade = _shadeIcon.Get())
        shade->sprite = sprite;
    if (auto* icon = _icon.Get()) {
        icon->sprite = sprite;
        icon->Owner().SetActive(true);
    }
}

// Reversible: true hides the shade and sets the icon's alpha to 0.5, false shows the shade and
// restores 1.0.
void ShadeItemIcon::Disable(bool disable) {
    if (auto* shade = _shadeIcon.Get())
        shade->Owner().SetActive(!disable);
    if (auto* icon = _icon.Get())
        icon->color = icon->color->WithAlpha(disable ? DisabledAlpha : 1.0f);
}

}  // namespace Kiln::Views
