#include "state/player_parameter.h"

#include <algorithm>
#include <cstdint>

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
    if (__builtin_add_overflow(int64_t{_coin}, amount, &sum))
        sum = amount > 0 ? INT64_MAX : INT64_MIN;
    Coin(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void PlayerParameter::AddExperiencePoint(int64_t amount) {
    int64_t sum = 0;
    if (__builtin_add_overflow(_totalExperiencePoint, amount, &sum))
        sum = amount > 0 ? INT64_MAX : INT64_MIN;
    TotalExperiencePoint(sum);
}

nlohmann::ordered_json PlayerParameter::ToJson() const {
    return JsonFields::WriteAll(*this, Fields());
}

std::vector<std::string> PlayerParameter::FromJson(const nlohmann::json& object) {
    return JsonFields::ReadAll(object, *this, Fields());
}

}  // namespace Kiln::SaveData
