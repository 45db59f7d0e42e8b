#pragma once
// Puts the master debug screens in the class registry, so that their layouts can be opened.
// Safe to call more than once.

namespace Kiln::Controllers::Main {
void RegisterDebugClasses();
}  // namespace Kiln::Controllers::Main
