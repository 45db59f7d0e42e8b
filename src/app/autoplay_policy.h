#pragma once
// How the autoplayer chooses the next broadcast, the way tools/pacing/pacing.py's player does:
// a pair never broadcast before, at random, while there is one; otherwise the pair whose repeat
// pays the most experience per second of recording, the first such in the order of the lists.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace Kiln::App {

struct Pair {
    int character = 0;
    int item = 0;
    auto operator<=>(const Pair&) const = default;
};

class AutoplayPolicy {
public:
    explicit AutoplayPolicy(uint32_t seed) : _random(seed) {}

    // `characters` and `items` as owned (a character owned twice counts once).
    Pair Choose(const std::vector<int>& characters, const std::vector<int>& items,
                const std::function<bool(Pair)>& broadcasted);
    // What a repeat of the pair is worth, learnt from its result.
    void Learn(Pair pair, double experiencePerSecond) { _best[pair] = experiencePerSecond; }
    // A choice among `count` things, for the autoplayer's other random choices.
    int Pick(int count);

private:
    std::mt19937 _random;
    std::map<Pair, double> _best;
};

}  // namespace Kiln::App
