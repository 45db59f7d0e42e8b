/*
 * Both lists are sorted first, because membership is tested in each direction by binary search.
 * Registered ids that are not owned are then copied out, followed by the owned ids that are
 * registered.
 */
#include "game/shop_display_order.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Kiln::Game {

std::vector<int32_t> ShopDisplayOrder(std::vector<int32_t> registered, std::vector<int>& owned) {
    std::sort(registered.begin(), registered.end());
    std::sort(owned.begin(), owned.end());
    const auto isOwned = [&owned](int32_t id) {
        return std::binary_search(owned.begin(), owned.end(), id);
    };
    std::vector<int32_t> order;
    order.reserve(registered.size());
    // With registered 1, 2, 3, 4 and owned 4, 2, this pass yields 1, 3 and the loop below adds 2,
    // 4.
    std::copy_if(registered.begin(), registered.end(), std::back_inserter(order),
                 [&](int32_t id) { return !isOwned(id); });
    for (const int id : owned) {
        if (std::binary_search(registered.begin(), registered.end(), id)) {
            order.push_back(id);
        } else {
            Engine::Log::Warning(fmt::format(
                "Shop: the save owns item {}, which the master data does not have", id));
        }
    }
    return order;
}

}  // namespace Kiln::Game
