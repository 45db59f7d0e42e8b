/*
 * Measures app time from the moment the break appears and ends it at full length or on an allowed
 * skip. Update drives the bar and reveals the skip button, and both endings go through End, which
 * stores the result before dismissing.
 */
#include "screens/broadcast/sponsor_break.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/time/clock.h"
#include "screens/common/services/game_sound.h"

namespace Kiln::Controllers::Main {

using Engine::Platform::ShowResult;

void SponsorBreak::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void SponsorBreak::OnWillAppear() {
    _startedAt = Engine::Time::Current().AppTime();
    _skipButton->SetActive(false);
    Kiln::Services::GameSound::PauseMusic();
}

double SponsorBreak::Elapsed() const {
    return Engine::Time::Current().AppTime() - _startedAt;
}

void SponsorBreak::Update() {
    if (_ended)
        return;
    const double elapsed = Elapsed();
    _progressBar->SetFillAmount(static_cast<float>(std::clamp(elapsed / _length, 0.0, 1.0)));
    if (auto* skip = _skipButton.Get(); skip && elapsed >= _skippableAfter)
        skip->SetActive(true);
    if (elapsed >= _length)
        End(ShowResult::Finished);
    else  // the progress bar moves smoothly even where nothing else asks for frames
        Engine::Scheduler::Current().WakeAt(Engine::Time::Current().AppTime() + 1.0 / 30);
}

void SponsorBreak::OnClickSkip() {
    // The time is tested here as well, because the back key comes this way even while the button
    // is hidden.
    if (!_ended && Elapsed() >= _skippableAfter)
        End(ShowResult::Skipped);
}

void SponsorBreak::OnEscapeKey() {
    OnClickSkip();
}

void SponsorBreak::End(ShowResult result) {
    // Stops later updates and skips from ending the break again and replacing the result.
    _ended = true;
    _result = result;
    Kiln::Services::GameSound::ResumeMusic();
    Dismiss();
}

}  // namespace Kiln::Controllers::Main
