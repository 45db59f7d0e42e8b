#pragma once
// Puts the views that several screens show (the header's coin and experience, for one) in the
// class registry. Safe to call more than once.

namespace Kiln::Controllers::Main {
void RegisterCommonClasses();
}  // namespace Kiln::Controllers::Main
