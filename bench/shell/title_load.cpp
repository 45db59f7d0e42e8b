// The title page's load as the player waits for it: the master database and the ten preloads of
// the whole content pack, run in the real main scene on a virtual clock at 60 frames a second.
// Prints the time on the clock from the start of the load until the title shows (which includes
// the preloads' 100 ms polling), the frames that took, and the real time spent in those frames.
//   bench_title_load [ASSETS] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/app_identity.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_systems.h"
#include "master/master_manager.h"
#include "screens/game_classes.h"
#include "screens/shell/manager_installer.h"
#include "screens/shell/navigation.h"
#include "screens/shell/title.h"
#include "state/game_data.h"

namespace {

using Kiln::Controllers::Main::Title;

struct Round {
    double clockMs;
    int frames;
    double workMs;
};

Title* AnyTitle() {
    const auto titles = Engine::World::Current().FindAll<Title>(true);
    return titles.empty() ? nullptr : titles.front();
}

// One run of the main scene from its start until the title has loaded.
bool RunOnce(Round& round) {
    Engine::World::Current().Reset();
    Engine::Container::App().Clear();
    Kiln::SaveData::GameData::DropInstance();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::Installers::ManagerInstaller::InstallBindings(Engine::Container::App());
    Engine::Container::App().Start();
    Engine::HeadlessRunner runner;
    Engine::UiSystems ui(Engine::World::Current(), nullptr);
    Engine::World::Current().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    if (!runner.RunUntil([] { return AnyTitle() != nullptr; }, 60 * 30))
        return false;

    const double startClock = runner.Clock().AppTime();
    round.frames = 0;
    const auto startWork = std::chrono::steady_clock::now();
    while (!AnyTitle()->IsLoaded()) {
        runner.RunFrames(1);
        if (++round.frames > 60 * 30)
            return false;
    }
    round.workMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startWork)
            .count();
    round.clockMs = (runner.Clock().AppTime() - startClock) * 1000;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : KILN_BENCH_ASSETS_DIR;
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 9;
    Engine::Log::SetStderrEnabled(false);
    // Named as the game names itself, so that its pack is mounted as the game mounts it.
    Engine::AppIdentity::Set({"kiln", "Kiln"});
    if (!Engine::Resources::MountAssets(assets)) {
        std::fprintf(stderr, "no assets at %s\n", assets.c_str());
        return 1;
    }
    Kiln::Controllers::Main::RegisterGameClasses();
    Engine::World::Current().Scenes().SetSceneBuilder(
        Engine::LayoutSceneBuilder(&Engine::Container::App()));

    std::vector<double> clock, work;
    int frames = 0;
    for (int i = 0; i < rounds; ++i) {
        Round round{};
        if (!RunOnce(round)) {
            std::fprintf(stderr, "the title did not load\n");
            return 1;
        }
        clock.push_back(round.clockMs);
        work.push_back(round.workMs);
        frames = round.frames;
    }
    std::printf(
        "title load, median of %d: %.0f ms on the clock (%d frames at 60 per second), %.1f ms of "
        "work\n",
        rounds, Median(clock), frames, Median(work));
    std::printf(
        "the preloads look at their records every %.0f ms: %.1f polling periods of the load\n",
        Kiln::Master::MasterManager::CheckPeriodSeconds * 1000,
        Median(clock) / (Kiln::Master::MasterManager::CheckPeriodSeconds * 1000));
    Engine::World::Current().Reset();
    Engine::Container::App().Clear();
    return 0;
}
