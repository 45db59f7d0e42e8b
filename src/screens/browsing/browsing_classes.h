#pragma once
// Puts the character and item lists, their pages and cells in the class registry. Safe to
// call more than once.

namespace Kiln::Controllers::Main {
void RegisterBrowsingClasses();
}  // namespace Kiln::Controllers::Main
