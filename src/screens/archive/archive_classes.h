#pragma once
// Puts the archive, its still pages and panels and the still viewer in the class registry.
// Safe to call more than once.

namespace Kiln::Controllers::Main {
void RegisterArchiveClasses();
}  // namespace Kiln::Controllers::Main
