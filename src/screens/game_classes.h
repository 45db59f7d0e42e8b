#pragma once
// Every component class a layout or scene of the game may name: the engine's, the framework's
// and the game's. The game, the tests, the benchmarks and the tools all call this one. Safe to
// call more than once.

namespace Kiln::Controllers::Main {
void RegisterGameClasses();
}  // namespace Kiln::Controllers::Main
