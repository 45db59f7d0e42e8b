/*
 * Tests price and ownership before touching anything, then changes the coins and the item list in
 * memory and saves once.
 */
#include "game/shop_purchase.h"

#include <algorithm>

#include "util/saturating_sum.h"

namespace Kiln::Game {

bool CanAfford(const Kiln::SaveData::PlayerParameter& player,
               const Kiln::Entities::Forms::ItemForm& item) {
    return player.Coin() >= item.Price;
}

bool Purchase(Kiln::SaveData::GameData& game, const Kiln::Entities::Forms::ItemForm& item) {
    auto& player = game.PlayerParameter();
    auto& items = player.Items();
    if (!CanAfford(player, item) || std::find(items.begin(), items.end(), item.id) != items.end())
        return false;
    player.Coin(Kiln::Utility::SaturatingSubtract(player.Coin(), item.Price));
    items.push_back(item.id);
    // Must follow both changes: saved between them, the coins would be gone without the item.
    game.Save();
    return true;
}

}  // namespace Kiln::Game
