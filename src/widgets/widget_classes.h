#pragma once
// Puts the widgets in the class registry under "Kiln.Utility.UI.<Class>", so that layouts can
// create them. Safe to call more than once.

namespace Kiln::Utility::UI {
void RegisterWidgetClasses();
}  // namespace Kiln::Utility::UI
