#pragma once
// The home screen's time bonus: coins for the time since the last gift, at most an hour's worth,
// at level³ / 20 / 60 coins a second; the button shows one minute after a gift.

#include <cstdint>

#include "engine/time/date_time.h"

namespace Kiln::Game {

class TimeBonus {
public:
    static constexpr int64_t MaxSeconds = 3600;
    static constexpr double ButtonDelaySeconds = 60;

    // Whole seconds from the last gift to `now` (truncated), at most MaxSeconds. A wall clock
    // earlier than the last gift (set back) counts as no time at all, never as a negative gift.
    static int64_t ElapsedSeconds(Engine::DateTime lastGift, Engine::DateTime now);
    // elapsed × (level³ / 20 / 60) in double precision, rounded up, at most the coin cap. The
    // rounding error of the rate can make a whole product one coin more (an hour at level 3
    // gives 82); that coin is the rule's, not a fault to mend.
    static int Gift(int64_t elapsedSeconds, int level);
    static bool IsButtonShown(Engine::DateTime lastGift, Engine::DateTime now);
    // A last gift more than the button's delay ahead of now was taken on a clock that ran far
    // ahead; home then counts from the moment it found it, so the button is back within a minute.
    static bool IsAhead(Engine::DateTime lastGift, Engine::DateTime now);
};

}  // namespace Kiln::Game
