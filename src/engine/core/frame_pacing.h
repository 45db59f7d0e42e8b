#pragma once
// When the next frame starts: at the world's earliest due time, never sooner than one frame
// after the last, and at once (one frame on) while something keeps moving. The window loop and
// the paced headless run both ask this, so tests see the window's frames over virtual time.

#include <optional>

#include "engine/core/world.h"

namespace Engine {

// App time of the next frame; none: nothing is due, only an event brings the next one.
// `keepGoing`: the pointer is held (a drag follows it).
std::optional<double> NextFrameTime(const World& world, double lastFrameTime, double frameSeconds,
                                    bool keepGoing);

}  // namespace Engine
