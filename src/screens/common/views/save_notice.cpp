/*
 * Compares SaveHealth's notice number with the last one shown on each Update; a new number fills
 * and raises the banner and restarts its countdown, and otherwise the banner drops once its time
 * is up.
 */
#include "screens/common/views/save_notice.h"

#include "engine/async/scheduler.h"
#include "engine/time/clock.h"
#include "state/save_health.h"

namespace Kiln::Views {

using Kiln::SaveData::SaveHealth;

void SaveNotice::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void SaveNotice::Update() {
    auto* banner = _banner.Get();
    if (!banner)
        return;
    const double now = Engine::Time::Current().AppTime();
    // Numbers are compared, not texts, so a repeated wording still shows again.
    if (SaveHealth::NoticeNumber() != _shownNumber) {
        _shownNumber = SaveHealth::NoticeNumber();
        _text->text = SaveHealth::Notice();
        _hideAt = now + _seconds;
        banner->SetActive(true);
    } else if (banner->ActiveSelf() && now >= _hideAt) {
        banner->SetActive(false);
    }
    // An idle window sleeps until the banner is due to go.
    if (banner->ActiveSelf())
        Engine::Scheduler::Current().WakeAt(_hideAt);
}

}  // namespace Kiln::Views
