/*
 * Bounds the player's totals and repairs loaded lists and names. The Add methods saturate their
 * sums and pass them to the setters, which cap from above only, so negative values stay.
 */
#include "state/player_parameter.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "state/json_fields.h"

namespace Kiln::SaveData {

void PlayerParameter::Level(int value) {
    _level = std::min(value, maxLevel);
}

void PlayerParameter::TotalExperiencePoint(int64_t value) {
    _totalExperiencePoint = std::min(value, maxExperiencePoint);
}

void PlayerParameter::Coin(int value) {
    _coin = std::min(value, maxCoin);
}

void PlayerParameter::AddCoin(int64_t amount) {
    int64_t sum = 0;
    // Overflow needs both operands of the same sign, so the sign of amount tells which limit to
    // take.
    if (__builtin_add_overflow(int64_t{_coin}, amount, &sum))
        sum = amount > 0 ? INT64_MAX : INT64_MIN;
    // Clamping before the cast stops a large sum from wrapping; 999,999,990 plus 50 fits and is
    // then capped to 999,999,999.
    Coin(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void PlayerParameter::AddExperiencePoint(int64_t amount) {
    int64_t sum = 0;
    if (__builtin_add_overflow(_totalExperiencePoint, amount, &sum))
        sum = amount > 0 ? INT64_MAX : INT64_MIN;
    TotalExperiencePoint(sum);
}

namespace {

size_t DropRepeated(std::vector<int>& ids) {
    std::unordered_set<int> seen;
    // With 3, 5, 3 the second 3 fails to insert and one id is dropped. The set is captured by
    // reference because remove_if may copy the predicate.
    const auto kept =
        std::remove_if(ids.begin(), ids.end(), [&](int id) { return !seen.insert(id).second; });
    const auto dropped = static_cast<size_t>(ids.end() - kept);
    ids.erase(kept, ids.end());
    return dropped;
}

}  // namespace

size_t PlayerParameter::DropRepeatedOwnedIds() {
    return DropRepeated(_items) + DropRepeated(_characters) + DropRepeated(_digests);
}

size_t PlayerParameter::DropControlCharactersFromName() {
    const auto kept = std::remove_if(_name.begin(), _name.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as below
        // 0x20, stripping Japanese names.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    const auto dropped = static_cast<size_t>(_name.end() - kept);
    _name.erase(kept, _name.end());
    return dropped;
}

nlohmann::ordered_json PlayerParameter::ToJson() const {
    return JsonFields::WriteAll(*this, Fields());
}

std::vector<std::string> PlayerParameter::FromJson(const nlohmann::json& object) {
    return JsonFields::ReadAll(object, *this, Fields());
}

}  // namespace Kiln::SaveData
