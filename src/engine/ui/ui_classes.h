#pragma once
// Puts the UI components in the class registry under "Engine.UI.<Class>", so that layouts can
// create them and set their fields. Safe to call more than once.

namespace Engine {
void RegisterUiClasses();
}  // namespace Engine
