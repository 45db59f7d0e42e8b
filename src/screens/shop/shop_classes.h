#pragma once
// Puts the shop, its dialogs and its list views in the class registry. Safe to call more than
// once.

namespace Kiln::Controllers::Main {
void RegisterShopClasses();
}  // namespace Kiln::Controllers::Main
