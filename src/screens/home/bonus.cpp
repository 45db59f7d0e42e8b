#include "screens/home/bonus.h"

#include "engine/async/scheduler.h"
#include "engine/time/clock.h"
#include "game/time_bonus.h"
#include "state/game_data.h"

namespace Kiln::Views::Home {

void Bonus::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void Bonus::Update() {
    auto& game = Kiln::SaveData::GameData::Instance();
    auto& player = game.PlayerParameter();
    const Engine::DateTime now = Engine::Time::Now();
    // A text that no longer reads as a time is started afresh like a missing one.
    const auto& stored = player.BonusResetTime();
    auto lastGift = stored ? Engine::DateTime::Parse(*stored) : std::nullopt;
    if (!lastGift) {
        lastGift = now.WithoutFraction();
        player.BonusResetTime(lastGift->ToText());
        game.Save();
    }
    if (Kiln::Game::TimeBonus::IsAhead(*lastGift, now)) {
        if (!_aheadFoundAt)
            _aheadFoundAt = now;
        lastGift = _aheadFoundAt;
    } else {
        _aheadFoundAt.reset();
    }
    auto& button = *_button;
    const bool shown = Kiln::Game::TimeBonus::IsButtonShown(*lastGift, now);
    if (button.ActiveSelf() != shown)
        button.SetActive(shown);
    // An idle window runs no frame on its own: ask for one just after the button is due.
    if (!shown) {
        const double left =
            lastGift->AddSeconds(Kiln::Game::TimeBonus::ButtonDelaySeconds).SecondsSince(now);
        Engine::Scheduler::Current().WakeAt(Engine::Time::Current().AppTime() + left + 0.001);
    }
}

}  // namespace Kiln::Views::Home
