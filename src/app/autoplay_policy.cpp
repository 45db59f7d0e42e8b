/*
 * Lists the candidate pairs afresh on each call, so only the random source and the learnt worths
 * carry over between choices.
 */
#include "app/autoplay_policy.h"

#include <algorithm>

namespace Kiln::App {

Pair AutoplayPolicy::Choose(const std::vector<int>& characters, const std::vector<int>& items,
                            const std::function<bool(Pair)>& broadcasted) {
    // Keeps first-seen order, which later settles ties: {3, 1, 3} becomes {3, 1}.
    std::vector<int> distinct;
    for (const int character : characters) {
        if (std::find(distinct.begin(), distinct.end(), character) == distinct.end())
            distinct.push_back(character);
    }
    std::vector<Pair> pairs;
    for (const int character : distinct) {
        for (const int item : items)
            pairs.push_back({character, item});
    }
    // Either list being empty gives the pair {0, 0}, which StartBroadcast recognises by its zero
    // character; max_element below needs at least one pair.
    if (pairs.empty())
        return {};
    std::vector<Pair> fresh;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(fresh),
                 [&](Pair pair) { return !broadcasted(pair); });
    if (!fresh.empty())
        return fresh[static_cast<size_t>(Pick(static_cast<int>(fresh.size())))];
    // A pair with nothing learnt counts as 0, and find() adds no entry for it.
    const auto worth = [this](Pair pair) {
        const auto known = _best.find(pair);
        return known == _best.end() ? 0.0 : known->second;
    };
    // The first of the best, as the model's max() keeps it.
    return *std::max_element(pairs.begin(), pairs.end(),
                             [&](Pair a, Pair b) { return worth(a) < worth(b); });
}

int AutoplayPolicy::Pick(int count) {
    // Both bounds are inclusive, so a count of 3 gives 0 to 2; a count of 1 or less gives 0
    // without advancing the random source.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_random);
}

}  // namespace Kiln::App
