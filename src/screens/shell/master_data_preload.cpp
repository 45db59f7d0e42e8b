/*
 * Fills the master manager's cache from the master database and lets the caller await the result.
 * One preload is started for each record type, each leaving behind a small function that tells
 * whether it is done, and the coroutine then polls those functions until none is pending.
 */
#include "screens/shell/master_data_preload.h"

#include <functional>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "master/record_layouts.h"

namespace Kiln::Master {

namespace {

using namespace Kiln::Entities::Forms;

template <class T>
std::function<bool()> StartPreload(MasterManager& manager,
                                   const Kiln::Databases::Database& database) {
    // A type the database does not hold gives a null info and is preloaded with an empty id list,
    // so it needs no special case in the caller.
    const auto* info = database.Get<T>();
    auto preload = manager.Preload<int32_t, T>(info ? info->Ids() : std::vector<int32_t>{});
    return [preload] { return preload->done; };
}

}  // namespace

Engine::Task<bool> PreloadAllMasterData(const ResourceManager& resources, MasterManager& manager) {
    const auto database = resources.LoadDatabase();
    if (!database) {
        Engine::Log::Error("the master data cannot be preloaded without the master database");
        co_return false;
    }
    // The whole list is started before the wait begins, so no preload has to finish before the
    // next one starts.
    const std::vector<std::function<bool()>> preloads{
        StartPreload<CharacterForm>(manager, *database),
        StartPreload<DiaryForm>(manager, *database),
        StartPreload<DigestForm>(manager, *database),
        StartPreload<DigestStoryForm>(manager, *database),
        StartPreload<ItemForm>(manager, *database),
        StartPreload<MainForm>(manager, *database),
        StartPreload<MainStoryForm>(manager, *database),
        StartPreload<RewardForm>(manager, *database),
        StartPreload<RankForm>(manager, *database),
        StartPreload<TutorialForm>(manager, *database),
    };
    // The condition refers to preloads by reference, which holds because the vector lives in the
    // coroutine's frame until the wait is over.
    auto allDone = Engine::WaitUntil([&preloads] {
        for (const auto& done : preloads) {
            if (!done())
                return false;
        }
        return true;
    });
    co_await allDone;
    co_return true;
}

}  // namespace Kiln::Master
