#pragma once
// Puts the example's classes in the class registry under "UIExample.<Class>", with the
// framework's and the widgets'. Safe to call more than once.

namespace UIExample {
void RegisterExampleClasses();
}  // namespace UIExample
