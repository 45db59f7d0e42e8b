// Preloading every record of the built content through the master manager on frames of a
// virtual clock, as the title screen does: frames, virtual time until the last preload ended,
// and the real time the frames took.
//   bench_master_preload [ASSETS]   (default: the build's assets folder)

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "master/master_manager.h"
#include "master/record_layouts.h"

namespace {

using namespace Kiln::Entities::Forms;

// Queues one type's records and adds their number to records, which main carries through the calls
// for the final line. A type missing from the database gives an empty id list, so Preload is still
// called and the count stays the same. The returned handle has the done flag that main reads once
// its frame loop has ended.
template <class T>
std::shared_ptr<const Kiln::Master::PreloadAll<T>> PreloadType(Kiln::Master::MasterManager& manager,
                                                               const Kiln::Databases::Database& db,
                                                               size_t& records) {
    const auto* info = db.Get<T>();
    const std::vector<int32_t> ids = info ? info->Ids() : std::vector<int32_t>{};
    records += ids.size();
    return manager.Preload<int32_t, T>(ids);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : KILN_BENCH_ASSETS_DIR;
    if (!Engine::Resources::MountFolder(assets))
        return 1;
    // Virtual time starts at zero and moves only where the loop advances it, so app time follows
    // the frame count and not the machine's speed: 120 frames are 2 s.
    auto clock = std::make_shared<Engine::VirtualClock>(Engine::DateTime::FromTicks(0));
    Engine::Time::Install(clock);
    Kiln::Master::ResourceManager resources;
    const auto database = resources.LoadDatabase();
    if (!database)
        return 1;
    Kiln::Master::MasterManager manager(resources);

    // Started before the preloads are queued, so the total real time includes queuing them as well
    // as the frames.
    const auto start = std::chrono::steady_clock::now();
    size_t records = 0;
    // This handle and the tutorial one are kept because their done flags are read after the loop.
    const auto characters = PreloadType<CharacterForm>(manager, *database, records);
    PreloadType<ItemForm>(manager, *database, records);
    PreloadType<RewardForm>(manager, *database, records);
    PreloadType<RankForm>(manager, *database, records);
    PreloadType<MainForm>(manager, *database, records);
    PreloadType<MainStoryForm>(manager, *database, records);
    PreloadType<DigestForm>(manager, *database, records);
    PreloadType<DigestStoryForm>(manager, *database, records);
    PreloadType<DiaryForm>(manager, *database, records);
    const auto tutorial = PreloadType<TutorialForm>(manager, *database, records);
    int frames = 0;
    double longestFrame = 0;
    // There is no frame limit here: the loop ends only when the manager reports no more work.
    while (manager.HasWork()) {
        // The clock moves before Update, so each update already sees the new frame's time.
        clock->Advance(1.0 / 60);
        const auto frameStart = std::chrono::steady_clock::now();
        manager.Update();
        // Only Update is inside this measurement, so the longest frame leaves out the queuing
        // above.
        longestFrame = std::max(
            longestFrame,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        ++frames;
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu records of %zu types from %s\n", records, database->Assets().size(),
                assets.c_str());
    std::printf(
        "  %d frames of 1/60 s: %.3f s of app time; %.2f ms of real time, longest frame "
        "%.2f ms\n",
        frames, clock->AppTime(), real * 1e3, longestFrame * 1e3);
    std::printf("  all ended: %s\n", characters->done && tutorial->done ? "yes" : "no");
    return 0;
}
