/*
 * Registers the test components under the names that layouts use. This happens while the program's
 * globals are initialised, before a test runs, and each pointer keeps the class information that
 * registration returned.
 */
#include "layout_fixture.h"

namespace Testing {

const Engine::ClassInfo* const labelClass = Engine::RegisterClass<Label>("Test.Label");
const Engine::ClassInfo* const buttonClass = Engine::RegisterClass<Button>("Test.Button");
const Engine::ClassInfo* const counterClass = Engine::RegisterClass<Counter>("Test.Counter");
const Engine::ClassInfo* const screenClass = Engine::RegisterClass<Screen>("Test.Views.Screen");
const Engine::ClassInfo* const titledViewClass =
    Engine::RegisterClass<TitledView>("Test.Views.TitledView");
const Engine::ClassInfo* const specialScreenClass =
    Engine::RegisterClass<SpecialScreen>("Test.Views.SpecialScreen");

}  // namespace Testing
