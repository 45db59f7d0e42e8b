#pragma once
// The master records the broadcast rules read: whole record types in registry order, and the
// rank of a level.

#include <functional>
#include <memory>
#include <vector>

#include "master/database.h"
#include "master/digest_form.h"
#include "master/main_form.h"
#include "master/master_manager.h"
#include "master/rank_form.h"
#include "master/reward_form.h"

namespace Kiln::Game {

struct BroadcastCatalog {
    std::vector<std::shared_ptr<const Entities::Forms::DigestForm>> digests;
    std::vector<std::shared_ptr<const Entities::Forms::RewardForm>> rewards;
    std::vector<std::shared_ptr<const Entities::Forms::MainForm>> mains;
    // The RankForm of a level, none when the data has no such level.
    std::function<std::shared_ptr<const Entities::Forms::RankForm>(int level)> rank;

    // The first digest of the pair in registry order, or none.
    std::shared_ptr<const Entities::Forms::DigestForm> FindDigest(int character, int item) const;
    std::shared_ptr<const Entities::Forms::RewardForm> FindReward(int character, int item) const;

    // The records as the preloaded cache holds them, in the order the database lists.
    static BroadcastCatalog FromCache(const Master::MasterManager& master,
                                      const Databases::Database& database);
};

}  // namespace Kiln::Game
