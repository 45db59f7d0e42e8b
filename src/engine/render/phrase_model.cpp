/*
 * Loads scored character groups from JSON and uses them to mark where phrases begin. Loading packs
 * each group of one to three code points into an integer key, and scoring packs the text around a
 * position with the same function, so the two always agree. The shipped model is kept between
 * calls and rebuilt when the mounts change, which ends the life of the model that earlier callers
 * were given.
 */
#include "engine/render/phrase_model.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/render/utf8.h"

namespace Engine {

namespace {

// Up to three code points in one number; a code point is never 0 in a key, so lengths differ.
uint64_t FeatureKey(std::u32string_view chars) {
    uint64_t key = 0;
    // A code point fits in 21 bits, so three fill 63 of the 64: U+3042 then U+3044 gives (0x3042
    // << 21) | 0x3044.
    for (char32_t c : chars)
        key = (key << 21) | c;
    return key;
}

}  // namespace

// Unigrams at the three places before and after the position, bigrams and trigrams over it.
const std::array<PhraseModel::Feature, 13> PhraseModel::Features = {{
    {"UW1", 3, 1},
    {"UW2", 2, 1},
    {"UW3", 1, 1},
    {"UW4", 0, 1},
    {"UW5", -1, 1},
    {"UW6", -2, 1},
    {"BW1", 2, 2},
    {"BW2", 1, 2},
    {"BW3", 0, 2},
    {"TW1", 3, 3},
    {"TW2", 2, 3},
    {"TW3", 1, 3},
    {"TW4", 0, 3},
}};

std::optional<PhraseModel> PhraseModel::FromJson(std::string_view json, std::string& error) {
    // With exceptions off, malformed JSON yields a discarded value, which is no object and so
    // fails the next check.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    PhraseModel model;
    for (const auto& [name, group] : parsed.items()) {
        size_t feature = 0;
        while (feature < Features.size() && name != Features[feature].name)
            ++feature;
        if (feature == Features.size() || !group.is_object()) {
            error = fmt::format("\"{}\" is no feature group", name);
            return std::nullopt;
        }
        for (const auto& [chars, score] : group.items()) {
            const std::u32string decoded = Utf8::Decode(chars);
            // Counted in code points, not bytes: a BW1 key of two kana is six bytes of UTF-8 and
            // has length 2.
            if (static_cast<int>(decoded.size()) != Features[feature].length ||
                !score.is_number_integer()) {
                error = fmt::format("{}: \"{}\" is no {}-character key with a whole score", name,
                                    chars, Features[feature].length);
                return std::nullopt;
            }
            model._scores[feature][FeatureKey(decoded)] = score.get<int>();
            model._total += score.get<int>();
        }
    }
    return model;
}

std::vector<bool> PhraseModel::PhraseStarts(std::u32string_view text) const {
    std::vector<bool> starts(text.size(), false);
    const int size = static_cast<int>(text.size());
    for (int i = 1; i < size; ++i) {
        // The model starts from minus half the sum of all its scores; doubled, it stays whole.
        long long score = -_total;
        for (size_t f = 0; f < Features.size(); ++f) {
            const int from = i - Features[f].offset;
            // Near the ends some windows leave the text and add nothing: at i = 1, TW1 would begin
            // at -2.
            if (from < 0 || from + Features[f].length > size)
                continue;
            const auto found = _scores[f].find(FeatureKey(text.substr(from, Features[f].length)));
            if (found != _scores[f].end())
                score += 2 * found->second;
        }
        // If the model held only the scores 5 and 3, the total would be 8: matching just the 5
        // gives -8 + 10 = 2, a start; matching just the 3 gives -8 + 6 = -2, none.
        starts[i] = score > 0;
    }
    return starts;
}

const PhraseModel* PhraseModel::Shipped() {
    static std::optional<PhraseModel> model;
    static std::optional<unsigned> readAt;
    if (readAt == Resources::MountGeneration())
        return model ? &*model : nullptr;
    // Noted before reading, so a missing or malformed file is tried and logged once per mount
    // generation, not at every call.
    readAt = Resources::MountGeneration();
    model.reset();
    // Nothing mounted (a test of its own texts) is no fault.
    if (Resources::List("").empty())
        return nullptr;
    if (!Resources::Exists(ShippedPath)) {
        Log::Error(fmt::format("{} is missing: lines break between any characters", ShippedPath));
        return nullptr;
    }
    const auto json = Resources::ReadFile(ShippedPath);
    if (!json)
        return nullptr;
    std::string error;
    model = FromJson(*json, error);
    if (!model)
        Log::Error(fmt::format("{}: {}: lines break between any characters", ShippedPath, error));
    return model ? &*model : nullptr;
}

}  // namespace Engine
