/*
 * Works out the time bonus when the dialog appears, writes the amount into the message, then pays
 * the coins and starts the next period in one save.
 */
#include "screens/home/gift_dialog.h"

#include <fmt/format.h>

#include "engine/time/clock.h"
#include "game/time_bonus.h"
#include "screens/common/utility/convert_to_string_helper.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

namespace {

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void GiftDialog::OnWillAppear() {
    auto& game = Kiln::SaveData::GameData::Instance();
    auto& player = game.PlayerParameter();
    const Engine::DateTime now = Engine::Time::Now();
    const auto& stored = player.BonusResetTime();
    const auto lastGift = stored ? Engine::DateTime::Parse(*stored) : std::nullopt;
    // A missing or unreadable time counts as 0 seconds elapsed. The gift is worked out from the
    // old time, so this must come before the reset below.
    const int64_t elapsed = lastGift ? Game::TimeBonus::ElapsedSeconds(*lastGift, now) : 0;
    _gift = Game::TimeBonus::Gift(elapsed, player.Level());

    auto& message = *_messsage;
    const std::string amount =
        fmt::format("<color=#{}>{}</color>", ValueColor,
                    Kiln::Utility::ConvertToStringHelper::ConvertPriceToString(_gift));
    message.text = ReplaceAll(message.text, ValuePlaceholder, amount);
    player.AddCoin(_gift);
    player.BonusResetTime(now.ToText());
    game.Save();
}

}  // namespace Kiln::Controllers::Main
