#pragma once
// The purchase rule: coins at least the price (equal coins suffice) buy an item not owned yet;
// the coins go down and the item is added in one saved document, so no store ever holds one
// change without the other.

#include "master/item_form.h"
#include "state/game_data.h"

namespace Kiln::Game {

bool CanAfford(const Kiln::SaveData::PlayerParameter& player,
               const Kiln::Entities::Forms::ItemForm& item);
// False, and nothing changed, when the item is owned already or the coins do not suffice.
bool Purchase(Kiln::SaveData::GameData& game, const Kiln::Entities::Forms::ItemForm& item);

}  // namespace Kiln::Game
