/*
 * Turns the time since a gift into coins and button state. ElapsedSeconds clamps the span to 0 up
 * to MaxSeconds, and Gift prices such a span by level.
 */
#include "game/time_bonus.h"

#include <cmath>

#include "state/player_parameter.h"

namespace Kiln::Game {

int64_t TimeBonus::ElapsedSeconds(Engine::DateTime lastGift, Engine::DateTime now) {
    if (now < lastGift)
        return 0;
    const int64_t seconds = (now.Ticks() - lastGift.Ticks()) / Engine::DateTime::TicksPerSecond;
    return std::min(seconds, MaxSeconds);
}

int TimeBonus::Gift(int64_t elapsedSeconds, int level) {
    if (elapsedSeconds <= 0 || level <= 0)
        return 0;
    // At level 10 this is 1000 / 1200, so ten seconds give about 8.33, rounded up to 9.
    const double rate = std::pow(static_cast<double>(level), 3.0) / 20.0 / 60.0;
    const double gift = std::ceil(static_cast<double>(elapsedSeconds) * rate);
    // A hand-edited level gives more than an int holds; the gift then simply is the cap.
    const double cap = SaveData::PlayerParameter::maxCoin;
    // Capped while still a double, since casting a value beyond int's range is undefined.
    return static_cast<int>(gift < cap ? gift : cap);
}

bool TimeBonus::IsAhead(Engine::DateTime lastGift, Engine::DateTime now) {
    return lastGift > now.AddSeconds(ButtonDelaySeconds);
}

bool TimeBonus::IsButtonShown(Engine::DateTime lastGift, Engine::DateTime now) {
    return now > lastGift.AddSeconds(ButtonDelaySeconds);
}

}  // namespace Kiln::Game
