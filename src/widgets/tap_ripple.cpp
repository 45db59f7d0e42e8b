/*
 * Drives the ring's scale and opacity from elapsed app time: OnEnabled starts Play, which calls
 * Show once a frame until progress reaches 1.
 */
#include "widgets/tap_ripple.h"

#include <algorithm>

#include "engine/anim/ease.h"
#include "engine/async/awaitables.h"
#include "engine/time/clock.h"

namespace Kiln::Utility::UI {

void TapRipple::OnEnabled() {
    StopAllRoutines();
    // Sets the starting look at once, since Play first waits for a frame.
    Show(0);
    StartRoutine(Play());
}

Engine::Task<> TapRipple::Play() {
    const double start = Engine::Time::Current().AppTime();
    for (float progress = 0; progress < 1;) {
        co_await Engine::NextFrame{};
        progress = _seconds > 0 ? static_cast<float>(std::min(
                                      1.0, (Engine::Time::Current().AppTime() - start) / _seconds))
                                : 1.0f;
        Show(progress);
    }
}

void TapRipple::Show(float progress) {
    auto* ring = _ring.Get();
    if (!ring)
        return;
    // Halfway, progress 0.5 eases to 0.875: with the default scales that gives 1.1875 and an alpha
    // of 0.125.
    const float eased = Engine::Evaluate(Engine::Ease::OutCubic, progress);
    const float scale = _startScale + (_endScale - _startScale) * eased;
    ring->Owner().Rect().localScale = {scale, scale, 1};
    ring->color = ring->color->WithAlpha(1 - eased);
}

}  // namespace Kiln::Utility::UI
