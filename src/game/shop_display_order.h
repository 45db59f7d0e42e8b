#pragma once
// The order the shop lists its items in: those the player does not own by id, then the owned
// ones by id.

#include <cstdint>
#include <vector>

namespace Kiln::Game {

// `registered`: the item ids of the master data. Sorts `owned` in place, so the stored list
// keeps that order. An owned id the master data does not register (a save edited by hand) is
// left out of the result with a warning.
std::vector<int32_t> ShopDisplayOrder(std::vector<int32_t> registered, std::vector<int>& owned);

}  // namespace Kiln::Game
