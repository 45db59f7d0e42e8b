#pragma once
// Puts the home page, its views, the channel-name view and the gift dialog in
// the class registry, so that layouts and the main scene can create them. Safe to call more
// than once.

namespace Kiln::Controllers::Main {
void RegisterHomeClasses();
}  // namespace Kiln::Controllers::Main
