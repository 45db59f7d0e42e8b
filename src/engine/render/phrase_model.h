#pragma once
// Where a Japanese text divides into phrases (bunsetsu), by a BudouX model: every position is
// scored by the characters around it, one to three at a time, and a phrase starts where the
// summed score is positive. Lines then break between phrases, as a reader expects.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class PhraseModel {
public:
    // A model in BudouX's JSON form: {"UW1": {"あ": 12, ...}, "BW2": {...}, ...}. None, with
    // `error` saying why, when it is not one.
    static std::optional<PhraseModel> FromJson(std::string_view json, std::string& error);

    // The model the game ships in its assets, read again when the mounts change; none (said
    // once in the log) when the assets lack it, and lines then break between any characters.
    static const PhraseModel* Shipped();
    static constexpr std::string_view ShippedPath = "Text/BudouX/ja.json";

    // Entry i is true when a phrase starts at code point i (never at 0).
    std::vector<bool> PhraseStarts(std::u32string_view text) const;

private:
    // A feature looks at `length` code points starting `offset` before the scored position.
    struct Feature {
        const char* name;
        int offset;
        int length;
    };
    static const std::array<Feature, 13> Features;

    std::array<std::unordered_map<uint64_t, int>, 13> _scores;
    long long _total = 0;  // of every score
};

}  // namespace Engine
