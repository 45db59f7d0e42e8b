/*
 * Looks up the digest and the reward that belong to a pair of character and item, using one shared
 * linear search over the catalogue's lists.
 */
#include "screens/broadcast/broadcast_catalog.h"

#include <algorithm>

namespace Kiln::Controllers::Main {

namespace {
template <class Record>
std::shared_ptr<const Record> FindPair(const std::vector<std::shared_ptr<const Record>>& records,
                                       int character, int item) {
    // Null entries are skipped, and both numbers must match: character 2 with item 5 does not find
    // a record for 2 and 6. Of several matches the first in the list wins.
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& record) {
        return record && record->Character == character && record->Item == item;
    });
    // Null is the normal answer for a pair without a record, so callers must test for it.
    return found == records.end() ? nullptr : *found;
}
}  // namespace

std::shared_ptr<const Entities::Forms::DigestForm> BroadcastCatalog::FindDigest(int character,
                                                                                int item) const {
    return FindPair(digests, character, item);
}

std::shared_ptr<const Entities::Forms::RewardForm> BroadcastCatalog::FindReward(int character,
                                                                                int item) const {
    return FindPair(rewards, character, item);
}

}  // namespace Kiln::Controllers::Main
