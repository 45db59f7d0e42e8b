/*
 * Turns the time since the last gift into coins: ElapsedSeconds gives whole seconds from 0 up to a
 * cap, Gift prices them by level, and IsButtonShown compares the same two times on its own.
 */
#include "screens/home/time_bonus.h"

#include <algorithm>

namespace Kiln::Controllers::Main {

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
    const int64_t cube = int64_t(level) * level * level;
    const int64_t product = elapsedSeconds * cube;
    // Adding the divisor less one rounds up: 600 seconds at level 2 make 600 * 8 = 4800, so 4
    // coins, and one second at level 1 already gives 1.
    return static_cast<int>((product + SecondsPerCoinAtLevelOne - 1) / SecondsPerCoinAtLevelOne);
}

bool TimeBonus::IsButtonShown(Engine::DateTime lastGift, Engine::DateTime now) {
    return now > lastGift.AddSeconds(ButtonDelaySeconds);
}

}  // namespace Kiln::Controllers::Main
