/*
 * Plays the opening picture as one routine of fade in, hold and fade out, then moves on to the
 * title page.
 */
#include "screens/shell/splash.h"

#include <algorithm>

#include "engine/anim/ease.h"
#include "engine/async/awaitables.h"
#include "engine/time/clock.h"
#include "screens/screen_list.h"
#include "widgets/tap_effect.h"

namespace Kiln::Controllers::Main {

void Splash::OnWillAppear() {
    if (auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance())
        tapEffect->SetEnabled(false);
    StartRoutine(Sequence());
}

Engine::Task<> Splash::Sequence() {
    co_await Fade(0, 1, FadeInSeconds);
    co_await Engine::Delay(HoldSeconds);
    co_await Fade(1, 0, FadeOutSeconds);
    PresentViewController(Screens::ClassOf(Screens::Title), true, nullptr, nullptr);
}

// Progress follows app time, not a frame count, so the length holds at any frame rate. The curve
// starts slowly: fading 0 to 1 over 0.5 s, the alpha at 0.25 s is about 0.13. Clamping progress to
// 1 makes the last pass land on the target, and it returns without waiting another frame.
Engine::Task<> Splash::Fade(float from, float to, double seconds) {
    const double start = Engine::Time::Current().AppTime();
    for (double progress = 0; progress < 1;) {
        progress = std::min(1.0, (Engine::Time::Current().AppTime() - start) / seconds);
        auto& image = *_splashImage;
        const float eased = Engine::Evaluate(Engine::Ease::InCirc, static_cast<float>(progress));
        image.color = image.color->WithAlpha(from + (to - from) * eased);
        if (progress < 1)
            co_await Engine::NextFrame{};
    }
}

}  // namespace Kiln::Controllers::Main
