/*
 * Draws random indexes from a 64-bit Mersenne Twister that is seeded once, on the first call.
 */
#include "util/random_index.h"

#include <random>

namespace Kiln::Utility {

size_t RandomIndex(size_t count) {
    static std::mt19937_64 generator{std::random_device{}()};
    // Both bounds are inclusive, hence count - 1; a count of 0 would wrap to the largest size_t.
    return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}

}  // namespace Kiln::Utility
