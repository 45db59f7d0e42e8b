#include "game/time_bonus.h"

#include <algorithm>

#include "state/player_parameter.h"

namespace Kiln::Game {

namespace {
constexpr int64_t SecondsPerCoinAtLevelOne = 20 * 60;
}

int64_t TimeBonus::ElapsedSeconds(Engine::DateTime lastGift, Engine::DateTime now) {
    if (now < lastGift)
        return 0;
    const int64_t seconds = (now.Ticks() - lastGift.Ticks()) / Engine::DateTime::TicksPerSecond;
    return std::min(seconds, MaxSeconds);
}

int TimeBonus::Gift(int64_t elapsedSeconds, int level) {
    if (elapsedSeconds <= 0 || level <= 0)
        return 0;
    // A hand-edited level makes the product leave 64 bits; the gift then simply is the cap.
    const int64_t cap = SaveData::PlayerParameter::maxCoin;
    int64_t product = elapsedSeconds;
    for (int i = 0; i < 3; ++i) {
        if (__builtin_mul_overflow(product, int64_t{level}, &product))
            return static_cast<int>(cap);
    }
    const int64_t gift =
        product / SecondsPerCoinAtLevelOne + (product % SecondsPerCoinAtLevelOne != 0 ? 1 : 0);
    return static_cast<int>(std::min(gift, cap));
}

bool TimeBonus::IsAhead(Engine::DateTime lastGift, Engine::DateTime now) {
    return lastGift > now.AddSeconds(ButtonDelaySeconds);
}

bool TimeBonus::IsButtonShown(Engine::DateTime lastGift, Engine::DateTime now) {
    return now > lastGift.AddSeconds(ButtonDelaySeconds);
}

}  // namespace Kiln::Game
