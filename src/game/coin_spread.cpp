#include "game/coin_spread.h"

#include <random>

namespace Kiln::Game::CoinSpread {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

Source& Installed() {
    static Source source;
    return source;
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
