/*
 * Turns the stored start and end of a broadcast into a countdown. OnStart reads them once from the
 * saved data and settles the end time and the full length; Update then compares that end with the
 * clock. The bar follows each update, while the label and timeUp are held to one step a second.
 */
#include "screens/broadcast/remaining_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "framework/modal_view_controller.h"
#include "game/broadcast_rules.h"
#include "state/game_data.h"

namespace Kiln::Views {

using Kiln::Game::BroadcastRules;

std::string RemainingTime::Text(double remainingSeconds) {
    // Negative times clamp to zero and fractions are dropped: 125.9 seconds become 125 and show as
    // 02:05.
    const auto whole = static_cast<int64_t>(std::floor(std::max(remainingSeconds, 0.0)));
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

bool RemainingTime::IsAnyDialogOpen() {
    const auto dialogs = Engine::World::Current().FindAll<ModalViewController>();
    // A dialog that is already being destroyed does not count, so it cannot hold timeUp back.
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const ModalViewController* dialog) { return !dialog->IsDestroying(); });
}

void RemainingTime::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void RemainingTime::OnStart() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    const Engine::DateTime now = Engine::Time::Now();
    const Engine::DateTime start = broadcast.StartTime();
    _endTime = broadcast.EndTime();
    const auto* master = _masterManager.Get();
    if (_endTime.IsZero()) {
        _endTime = now;
    } else if (start.IsZero() || _endTime < start || !master ||
               !Game::BroadcastRules::HasPair(Kiln::SaveData::GameData::Instance(), *master)) {
        // A stored broadcast that cannot be timed or collected is over now, so that the finish
        // dialog leads on from it instead of a clock that never ends.
        Engine::Log::Warning(fmt::format(
            "RemainingTime: the stored broadcast (start {}, end {}, character {}, item {}) "
            "cannot run; it counts as over",
            broadcast.StartTimeText().value_or("none"), broadcast.EndTimeText().value_or("none"),
            broadcast.Character(), broadcast.Item()));
        _endTime = now;
    }
    // Kept in milliseconds: a broadcast of 60 seconds gives 60000, which Update divides back into
    // seconds.
    _allWaitTime = static_cast<float>(_endTime.SecondsSince(start) * 1000.0);
    _remainingTime->text = Text(std::min(_endTime.SecondsSince(now), _endTime.SecondsSince(start)));
}

void RemainingTime::Update() {
    const Engine::DateTime now = Engine::Time::Now();
    // A clock set back moves the end further away; the broadcast never shows more than its
    // length.
    const double allWaitSeconds = std::max(static_cast<double>(_allWaitTime) / 1000.0, 0.0);
    const double remaining = std::min(_endTime.SecondsSince(now), allWaitSeconds);
    auto& bar = *_remainingBar;
    // With 60 seconds in all and 15 left, the bar stands at 1 - 15000 / 60000 = 0.75. A length of
    // zero or less gives a full bar without dividing.
    const float fill =
        _allWaitTime > 0 ? 1.0f - static_cast<float>(remaining * 1000.0) / _allWaitTime : 1.0f;
    // Past the end the remaining time is negative, which would push the fill above 1.
    bar.SetFillAmount(std::min(fill, 1.0f));
    const auto appTime = static_cast<float>(Engine::Time::Current().AppTime());
    // The clock changes once a second: an idle window sleeps until then.
    Engine::Scheduler::Current().WakeAt(std::max<double>(appTime, _updateTime + 1));
    if (appTime < _updateTime + 1)
        return;
    auto* label = _remainingTime.Get();
    if (now < _endTime) {
        if (label)
            label->text = Text(remaining);
    } else {
        // Tested again at each one-second step, so a signal held back by an open dialog goes out
        // after it closes.
        if (!IsAnyDialogOpen())
            timeUp.Emit();
        if (label)
            label->text = Text(0);
    }
    _updateTime = appTime;
}

}  // namespace Kiln::Views
