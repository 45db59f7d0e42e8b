#pragma once
// Puts the shell's screens and views in the class registry, so that the main scene and the
// shell's layouts can create them. Safe to call more than once.

namespace Kiln::Controllers::Main {
void RegisterShellClasses();
}  // namespace Kiln::Controllers::Main
