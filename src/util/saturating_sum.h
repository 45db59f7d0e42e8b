#pragma once
// Sums of coins and experience that stop at the ends of their type instead of wrapping: a
// stored value may already sit above its cap (a save edited by hand), and the capped setter
// only helps when the sum handed to it has not wrapped to a negative number first.

#include <concepts>
#include <limits>

namespace Kiln::Utility {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace Kiln::Utility
