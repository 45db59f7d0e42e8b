/*
 * Decides from two constant tables and one pair check where a line may not break. Nothing is kept
 * between calls, and a character in neither table is free to start or end a line. The header's
 * AllowsBreakBetween joins the three answers, and both the search for breaks and the forced cut of
 * an overlong line go through it.
 */
#include "engine/render/kinsoku.h"

#include <algorithm>
#include <iterator>

namespace Engine::Kinsoku {

namespace {

// Sorted, so that a lookup is a binary search.
constexpr char32_t NoStart[] = {
    U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
    U'}',      U'\u00BB', U'\u2010', U'\u2013', U'\u2019', U'\u201D', U'\u203C', U'\u2047',
    U'\u2048', U'\u2049', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D',
    U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301C', U'\u301F', U'\u303B',
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085',
    U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u309B', U'\u309C', U'\u309D', U'\u309E',
    U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3',
    U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD',
    U'\u30FE', U'\u31F0', U'\u31F1', U'\u31F2', U'\u31F3', U'\u31F4', U'\u31F5', U'\u31F6',
    U'\u31F7', U'\u31F8', U'\u31F9', U'\u31FA', U'\u31FB', U'\u31FC', U'\u31FD', U'\u31FE',
    U'\u31FF', U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F',
    U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF61', U'\uFF63', U'\uFF64', U'\uFF65', U'\uFF67',
    U'\uFF68', U'\uFF69', U'\uFF6A', U'\uFF6B', U'\uFF6C', U'\uFF6D', U'\uFF6E', U'\uFF6F',
    U'\uFF70',
};

// Must stay in ascending order too: an entry out of place could be missed, and could hide its
// neighbours from the search.
constexpr char32_t NoEnd[] = {
    U'(',      U'[',      U'{',      U'\u00AB', U'\u2018', U'\u201C', U'\u3008',
    U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018',
    U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF62',
};

template <size_t N>
bool Contains(const char32_t (&table)[N], char32_t c) {
    return std::binary_search(std::begin(table), std::end(table), c);
}

}  // namespace

bool CannotStartLine(char32_t c) {
    return Contains(NoStart, c);
}

bool CannotEndLine(char32_t c) {
    return Contains(NoEnd, c);
}

bool Inseparable(char32_t before, char32_t after) {
    // Two different marks are not held together: U+2026 before U+2025 gives false, U+2026 before
    // U+2026 gives true. A run of four stays whole because each neighbouring pair in it is refused
    // in turn.
    if (before != after)
        return false;
    return before == U'\u2026' || before == U'\u2025' || before == U'\u2015' || before == U'\u2014';
}

}  // namespace Engine::Kinsoku
