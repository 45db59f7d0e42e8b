#pragma once
// The random spread of a broadcast's coins: a single-precision value in [-3, 3], both ends
// possible. One source per app context, seeded from the command line for repeatable runs.

#include <cstdint>
#include <functional>

namespace Kiln::Game::CoinSpread {

using Source = std::function<float()>;

// The context's source; random unless Seed was called.
float Next();
void Seed(uint32_t seed);
// A fixed source in tests; none returns to the context's own.
void Install(Source source);

}  // namespace Kiln::Game::CoinSpread
