/*
 * Compares the player's coins with the amount last shown and formats the label anew only when they
 * differ.
 */
#include "screens/common/views/coin.h"

#include "screens/common/utility/convert_to_string_helper.h"
#include "state/game_data.h"

namespace Kiln::Views {

namespace {
int PlayerCoin() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter().Coin();
}
}  // namespace

void Coin::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void Coin::OnStart() {
    // Needed for a player with 0 coins: that equals the initial `_coin`, so `Update` would not
    // write the label.
    Show(PlayerCoin());
}

void Coin::Update() {
    const int coin = PlayerCoin();
    if (coin != _coin)
        Show(coin);
}

void Coin::Show(int coin) {
    _coin = coin;
    _text->text = Kiln::Utility::ConvertToStringHelper::ConvertPriceToString(coin);
}

}  // namespace Kiln::Views
