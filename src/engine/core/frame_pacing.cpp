/*
 * Combines the keep-going flag, the world's due time and the frame step into one time or none.
 */
#include "engine/core/frame_pacing.h"

#include <algorithm>

namespace Engine {

std::optional<double> NextFrameTime(const World& world, double lastFrameTime, double frameSeconds,
                                    bool keepGoing) {
    const double soonest = lastFrameTime + frameSeconds;
    if (keepGoing)
        return soonest;
    const std::optional<double> due = world.NextDue();
    if (!due)
        return std::nullopt;
    // Last frame at 2.0, step 0.5: due at 2.1 gives 2.5, due at 3.0 stays 3.0.
    return std::max(*due, soonest);
}

}  // namespace Engine
