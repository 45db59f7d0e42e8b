#pragma once
// Puts the detail dialogs and the item and character icon views in the class registry, so that
// layouts can create them. Safe to call more than once.

namespace Kiln::Controllers::Main {
void RegisterDetailClasses();
}  // namespace Kiln::Controllers::Main
