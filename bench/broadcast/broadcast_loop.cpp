// The broadcast loop headless, in the real main scene on a virtual clock at 60 frames a second,
// without a renderer:
// - a first broadcast from the tap on start to the result shown, 600 s of virtual time played
//   frame by frame, beside the same number of frames of the idle home page (the floor);
// - the result screen's OnWillAppear (the whole result applied and saved to a database file),
//   beside the save alone (its floor), median of ROUNDS.
//   bench_broadcast_loop [ASSETS] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_systems.h"
#include "framework/controller_loader.h"
#include "screens/broadcast/broadcast_result.h"
#include "screens/broadcast/finish_broadcast_dialog.h"
#include "screens/broadcast/studio.h"
#include "screens/game_classes.h"
#include "screens/home/home.h"
#include "screens/shell/manager_installer.h"
#include "screens/shell/navigation.h"
#include "screens/shell/title.h"
#include "state/game_data.h"

namespace {

using namespace Kiln::Controllers::Main;
using Clock = std::chrono::steady_clock;

// Drives the real screens from code, frame by frame, and sets each real-time figure beside a floor
// taken in the same run. FirstBroadcast and ResultAppearance both begin with NewGame and
// ReachHome, so each starts from a fresh game on the home page. They find screens by type through
// Live and wait with RunUntil, since a page appears some frames after it is asked for. main has to
// mount the assets, register the classes and set the scene builder before either runs.
double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the sort leaves the caller's order alone. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// An object marked for destruction can still be found, so one on its way out is skipped. Null when
// no other is left.
template <class T>
T* Live() {
    for (T* found : Engine::World::Current().FindAll<T>()) {
        if (!found->IsDestroying())
            return found;
    }
    return nullptr;
}

// Empty while there is no shell, navigator or page, so the callers' ends_with tests fail and their
// wait goes on.
std::string CurrentPage() {
    auto* shell = Live<Navigation>();
    auto* page = shell && shell->nav ? shell->nav->currentPage.Get() : nullptr;
    return page ? page->Class().FullName() : "";
}

// Frames until `done`, at most `limit` of them; `frames` counts them on.
bool RunUntil(Engine::HeadlessRunner& runner, const std::function<bool()>& done, int& frames,
              int limit) {
    // The condition is tested before the limit, so it gets a last test after the last allowed
    // frame: a limit of 600 runs up to 600 frames and tests up to 601 times. A condition that
    // already holds costs no frame.
    for (int run = 0; !done(); ++run, ++frames) {
        if (run == limit)
            return false;
        runner.RunFrames(1);
    }
    return true;
}

// Clears what an earlier scenario left, then builds a game with the tutorial done and character 1
// and item 1 chosen. The scene load is only asked for here; it finishes in the frames the caller
// runs.
void NewGame() {
    Engine::World::Current().Reset();
    Engine::Container::App().Clear();
    Kiln::SaveData::GameData::DropInstance();
    // The new store goes in before Instance is asked for again, so the fresh game data and its
    // Save work on this one and not on the last scenario's.
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    auto& game = Kiln::SaveData::GameData::Instance();
    game.PlayerParameter().IsTutorialDone(true);
    game.PlayerParameter().Characters({1});
    game.BroadcastParameter().Character(1);
    game.BroadcastParameter().Item(1);
    game.Save();
    Kiln::Installers::ManagerInstaller::InstallBindings(Engine::Container::App());
    Engine::Container::App().Start();
    Engine::World::Current().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
}

bool ReachHome(Engine::HeadlessRunner& runner) {
    int frames = 0;
    auto title = [] { return Live<Title>(); };
    // The title is looked up again at each test, since it does not exist until the scene has
    // loaded. The limit is 30 virtual seconds, 1,800 frames.
    if (!RunUntil(
            runner, [&] { return title() && title()->IsLoaded(); }, frames, 60 * 30))
        return false;
    title()->PresentViewController(ControllerClass::Of<Home>(), {.canEscape = false});
    return RunUntil(
        runner, [] { return Live<Home>() && CurrentPage().ends_with(".Home"); }, frames, 60 * 10);
}

struct LoopFigures {
    // Real time from the tap on start until the result page is current.
    double workMs = 0;
    // Virtual frames in that span; 36,000 of them are 600 s.
    int frames = 0;
    // Real time for the same number of frames on the idle home page.
    double floorMs = 0;
};

bool FirstBroadcast(LoopFigures& figures) {
    NewGame();
    Engine::HeadlessRunner runner;
    Engine::UiSystems ui(Engine::World::Current(), nullptr);
    if (!ReachHome(runner))
        return false;
    Live<Home>()->OnClickStudio();
    int frames = 0;
    if (!RunUntil(
            runner, [] { return CurrentPage().ends_with(".Studio"); }, frames, 600))
        return false;

    // The clock starts with the studio already open, so the way there is left out.
    const auto start = Clock::now();
    // RunUntil adds to this count, and both waits below share it, so it has to start from zero.
    figures.frames = 0;
    Live<Studio>()->OnClickStart();
    // The dialog may exist before it can be used, so the wait is for an active one. The limit of
    // 700 virtual seconds leaves 100 s beyond the broadcast's 600.
    if (!RunUntil(
            runner,
            [] {
                auto* dialog = Live<FinishBroadcastDialog>();
                return dialog && dialog->IsActiveAndEnabled();
            },
            figures.frames, 60 * 700))
        return false;
    Live<FinishBroadcastDialog>()->OnClickWatch();
    if (!RunUntil(
            runner, [] { return CurrentPage().ends_with(".BroadcastResult"); }, figures.frames,
            600))
        return false;
    figures.workMs = MsSince(start);

    Live<BroadcastResult>()->PresentViewController(ControllerClass::Of<Home>(),
                                                   {.canEscape = false});
    frames = 0;
    if (!RunUntil(
            runner, [] { return CurrentPage().ends_with(".Home"); }, frames, 600))
        return false;
    // Three untimed virtual seconds let the page change die down, so that the floor holds idle
    // frames.
    runner.RunFor(3);
    const auto idle = Clock::now();
    runner.RunFrames(figures.frames);
    figures.floorMs = MsSince(idle);
    return true;
}

// Loads a result page for a waiting broadcast, then times its OnWillAppear; the save alone
// beside it.
bool ResultAppearance(int rounds, std::vector<double>& appear, std::vector<double>& save) {
    NewGame();
    Engine::HeadlessRunner runner;
    Engine::UiSystems ui(Engine::World::Current(), nullptr);
    if (!ReachHome(runner))
        return false;
    // The save goes to a database file, as in the game.
    const auto folder = std::filesystem::temp_directory_path() / "kiln-bench-broadcast";
    std::filesystem::remove_all(folder);
    std::string error;
    auto store = Engine::PreferenceStore::OpenFolder(folder, error);
    if (!store)
        return false;
    // Replaces the in-memory store only after home is reached, so the saves timed below go to the
    // database file.
    Engine::Preferences::Install(std::move(store));
    auto& game = Kiln::SaveData::GameData::Instance();
    for (int i = 0; i < rounds; ++i) {
        // Each round sets up a waiting broadcast anew, because showing the result applies it.
        // Start and end are both the present time, so it has already run out.
        auto& broadcast = game.BroadcastParameter();
        broadcast.Character(1);
        broadcast.Item(1);
        broadcast.IsWaiting(true);
        broadcast.StartTime(Engine::Time::Now());
        broadcast.EndTime(Engine::Time::Now());
        game.Save();
        BroadcastResult* page = nullptr;
        bool failed = false;
        // The callbacks fill page and failed, and the wait below watches both: a failed load ends
        // it at once instead of after 600 frames. A loaded controller of another class leaves page
        // null, so that wait runs to its limit.
        ControllerLoader::Instance()->LoadSubController(
            Intent{ControllerClass::Of<BroadcastResult>(), nullptr}, &Live<Navigation>()->Owner(),
            [&page](Controller* loaded) { page = dynamic_cast<BroadcastResult*>(loaded); },
            [&failed] { failed = true; });
        int frames = 0;
        if (!RunUntil(
                runner, [&] { return page || failed; }, frames, 600) ||
            failed)
            return false;
        const auto appearing = Clock::now();
        // Called directly, so no frame work gets into the figure.
        page->OnWillAppear();
        appear.push_back(MsSince(appearing));
        const auto saving = Clock::now();
        game.Save();
        save.push_back(MsSince(saving));
        page->Owner().Destroy();
        // Destroy only marks the page; this frame lets it go before the next round loads another.
        runner.RunFrames(1);
    }
    // Another store is put in place before the folder of the old one is deleted.
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    std::filesystem::remove_all(folder);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : KILN_BENCH_ASSETS_DIR;
    // At least one round, as Median needs a value.
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 25;
    Engine::Log::SetStderrEnabled(false);
    if (!Engine::Resources::MountAssets(assets)) {
        std::fprintf(stderr, "no assets at %s\n", assets.c_str());
        return 1;
    }
    RegisterGameClasses();
    // The builder gets the container's address, so it is set once although NewGame empties and
    // refills the container.
    Engine::World::Current().Scenes().SetSceneBuilder(
        Engine::LayoutSceneBuilder(&Engine::Container::App()));

    LoopFigures loop;
    if (!FirstBroadcast(loop)) {
        std::fprintf(stderr, "the first broadcast did not reach its result\n");
        return 1;
    }
    std::printf(
        "first broadcast, tap on start to result shown: %.0f ms real for %d frames (%.0f s "
        "virtual); floor, the same frames on the idle home page: %.0f ms\n",
        loop.workMs, loop.frames, loop.frames / 60.0, loop.floorMs);

    std::vector<double> appear, save;
    if (!ResultAppearance(rounds, appear, save)) {
        std::fprintf(stderr, "the result page did not load\n");
        return 1;
    }
    std::printf(
        "result OnWillAppear with its save, median of %d: %.3f ms; floor, the save alone: %.3f "
        "ms\n",
        rounds, Median(appear), Median(save));
    Engine::World::Current().Reset();
    Engine::Container::App().Clear();
    return 0;
}
