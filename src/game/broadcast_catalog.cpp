/*
 * Gathers the master records that the broadcast rules search. FromCache fills three lists once,
 * and the finders scan them from the front, so list order decides which record wins when a pair
 * occurs twice. Ranks are not listed but looked up in the master manager at the time of the call.
 */
#include "game/broadcast_catalog.h"

#include <algorithm>

namespace Kiln::Game {

namespace {
template <class Record>
std::shared_ptr<const Record> FindPair(const std::vector<std::shared_ptr<const Record>>& records,
                                       int character, int item) {
    // Null entries are passed over, so a list may hold gaps.
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& record) {
        return record && record->Character == character && record->Item == item;
    });
    return found == records.end() ? nullptr : *found;
}
template <class Record>
std::vector<std::shared_ptr<const Record>> InRegistryOrder(const Master::MasterManager& master,
                                                           const Databases::Database& database) {
    const auto* asset = database.Get<Record>();
    // A record type the database does not hold gives an empty list, and a search in it then finds
    // none.
    if (!asset)
        return {};
    // The ids go in as the asset lists them; sorting them here could change which record FindPair
    // returns.
    return master.Get<int, Record>(std::vector<int>(asset->Ids().begin(), asset->Ids().end()));
}
}  // namespace

BroadcastCatalog BroadcastCatalog::FromCache(const Master::MasterManager& master,
                                             const Databases::Database& database) {
    BroadcastCatalog catalog;
    catalog.digests = InRegistryOrder<Entities::Forms::DigestForm>(master, database);
    catalog.rewards = InRegistryOrder<Entities::Forms::RewardForm>(master, database);
    catalog.mains = InRegistryOrder<Entities::Forms::MainForm>(master, database);
    // The manager is captured by reference, so it must outlive this catalog and its copies.
    catalog.rank = [&master](int level) {
        return master.Get<int, Entities::Forms::RankForm>(level);
    };
    return catalog;
}

std::shared_ptr<const Entities::Forms::DigestForm> BroadcastCatalog::FindDigest(int character,
                                                                                int item) const {
    return FindPair(digests, character, item);
}

std::shared_ptr<const Entities::Forms::RewardForm> BroadcastCatalog::FindReward(int character,
                                                                                int item) const {
    return FindPair(rewards, character, item);
}

}  // namespace Kiln::Game
