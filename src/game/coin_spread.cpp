#include "game/coin_spread.h"

#include <random>

#include "engine/context/app_context.h"

namespace Kiln::Game::CoinSpread {

namespace {

// One per app context: a new context draws afresh unless it is seeded.
struct Spread {
    std::mt19937 generator{std::random_device{}()};
    Source installed;
};

Spread& Current() {
    return Engine::AppContext::Current().Service<Spread>();
}

std::mt19937& Generator() {
    return Current().generator;
}

Source& Installed() {
    return Current().installed;
}

}  // namespace

float Next() {
    if (Installed())
        return Installed()();
    // A 32-bit draw scaled onto the closed interval, so that -3 and 3 can both come up.
    const double unit =
        static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(-3.0 + 6.0 * unit);
}

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

void Install(Source source) {
    Installed() = std::move(source);
}

}  // namespace Kiln::Game::CoinSpread
