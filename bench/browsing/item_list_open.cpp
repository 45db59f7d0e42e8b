// Opening home's item list, headless in the real main scene at 60 frames a second: the frames
// and the real time from the tap on the item button until the list shows every cell, for 24 and
// for 200 owned items, a first and a second opening. The floor is the real time of making the
// same pages and cells from their (already read) layouts directly; the ratio is the list's time
// over the floor.
// The first opening of the run also reads the page and cell layouts; later ones only make them.
//   bench_item_list [ASSETS] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_systems.h"
#include "framework/replacing_navigator.h"
#include "screens/browsing/item_list.h"
#include "screens/browsing/list_pages.h"
#include "screens/game_classes.h"
#include "screens/home/home.h"
#include "screens/shell/manager_installer.h"
#include "screens/shell/navigation.h"
#include "screens/shell/title.h"
#include "state/game_data.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kiln::Controllers::Main::Home;
using Kiln::Controllers::Main::ItemList;
using Kiln::Controllers::Main::Navigation;
using Kiln::Controllers::Main::Title;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class T>
T* Live() {
    for (T* found : Engine::World::Current().FindAll<T>()) {
        if (!found->IsDestroying())
            return found;
    }
    return nullptr;
}

Controller* CurrentPage() {
    auto* shell = Live<Navigation>();
    auto* nav = shell ? dynamic_cast<ReplacingNavigator*>(shell->AsNavigator()) : nullptr;
    return nav ? nav->currentPage.Get() : nullptr;
}

// The list is shown once it is the current page and every cell has its picture.
bool ListShown(size_t owned) {
    auto* list = dynamic_cast<ItemList*>(CurrentPage());
    if (!list || !list->Owner().ActiveInHierarchy())
        return false;
    size_t cells = 0;
    for (auto* cell : list->Owner().GetComponentsInChildren<Kiln::Views::ItemContent>())
        cells += cell->Form() != nullptr;
    return cells == owned;
}

struct Opening {
    int frames;
    double ms;
};

bool Open(Engine::HeadlessRunner& runner, size_t owned, Opening& opening) {
    auto* home = dynamic_cast<Home*>(CurrentPage());
    if (!home)
        return false;
    const auto start = Clock::now();
    home->OnClickItemList();
    opening.frames = 0;
    while (!ListShown(owned)) {
        runner.RunFrames(1);
        if (++opening.frames > 60 * 30)
            return false;
    }
    opening.ms = MsSince(start);
    CurrentPage()->Dismiss();
    return runner.RunUntil([] { return dynamic_cast<Home*>(CurrentPage()) != nullptr; }, 600);
}

// Pages and cells made straight from their layouts, as many as the list makes.
double Floor(size_t owned, int rounds) {
    using Page = Kiln::Views::ItemListPage;
    using Cell = Kiln::Views::ItemContent;
    Engine::SceneObject& parent = Engine::SceneObject::Create("Floor");
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        for (size_t p = 0; p * Page::MaxIconCount < std::max<size_t>(owned, 1); ++p) {
            Engine::SceneObject* page = Page::Layout().Instantiate(parent);
            for (size_t c = 0; c < Page::MaxIconCount && p * Page::MaxIconCount + c < owned; ++c)
                Cell::Layout().Instantiate(*page);
        }
        times.push_back(MsSince(start));
        for (size_t c = 0; c < parent.ChildCount(); ++c)
            parent.Child(c).Destroy();
        Engine::HeadlessRunner().RunFrames(1);
    }
    parent.Destroy();
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool StartAtHome(Engine::HeadlessRunner& runner) {
    Engine::World::Current().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    if (!runner.RunUntil(
            [] {
                auto* title = Live<Title>();
                return title && title->IsLoaded();
            },
            60 * 30))
        return false;
    runner.RunFor(0.5);
    Engine::Input::Current().PointerPressed({375, 667});
    runner.RunFrames(1);
    Engine::Input::Current().PointerReleased({375, 667});
    return runner.RunUntil([] { return dynamic_cast<Home*>(CurrentPage()) != nullptr; }, 60 * 30);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : KILN_BENCH_ASSETS_DIR;
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 9;
    Engine::Log::SetStderrEnabled(false);
    if (!Engine::Resources::MountAssets(assets)) {
        std::fprintf(stderr, "no assets at %s\n", assets.c_str());
        return 1;
    }
    Kiln::Controllers::Main::RegisterGameClasses();
    Engine::World::Current().Scenes().SetSceneBuilder(
        Engine::LayoutSceneBuilder(&Engine::Container::App()));
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    auto& game = Kiln::SaveData::GameData::Instance();
    game.PlayerParameter().IsTutorialDone(true);
    Kiln::Installers::ManagerInstaller::InstallBindings(Engine::Container::App());
    Engine::Container::App().Start();
    Engine::HeadlessRunner runner;
    Engine::UiSystems ui(Engine::World::Current(), nullptr);
    if (!StartAtHome(runner)) {
        std::fprintf(stderr, "home did not open\n");
        return 1;
    }

    // What the frames cost at home without the list, for reading the ratio.
    std::vector<double> idle;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        runner.RunFrames(2);
        idle.push_back(MsSince(start));
    }
    std::printf("two frames at home without opening anything: %.2f ms\n", Median(idle));
    std::printf("%-10s %-8s %7s %10s %10s %7s\n", "items", "opening", "frames", "list ms",
                "floor ms", "ratio");
    for (const size_t owned : {size_t{24}, size_t{200}}) {
        std::vector<int> items;
        for (size_t i = 0; i < owned; ++i)
            items.push_back(static_cast<int>(i % 24) + 1);
        game.PlayerParameter().Items(items);
        // The first opening of the run also reads the layouts; later ones take the median.
        const bool readsLayouts = !Kiln::Views::ItemContent::Layout().IsLoaded();
        Opening first{};
        std::vector<double> later;
        int frames = 0;
        for (int i = 0; i <= rounds; ++i) {
            Opening opening{};
            if (!Open(runner, owned, opening)) {
                std::fprintf(stderr, "the item list did not open\n");
                return 1;
            }
            if (i == 0) {
                first = opening;
            } else {
                later.push_back(opening.ms);
                frames = opening.frames;
            }
        }
        const double floor = Floor(owned, rounds);
        const double again = Median(later);
        std::printf("%-10zu %-8s %7d %10.2f %10.2f %7.2f\n", owned, readsLayouts ? "first" : "once",
                    first.frames, first.ms, floor, first.ms / floor);
        std::printf("%-10zu %-8s %7d %10.2f %10.2f %7.2f\n", owned, "again", frames, again, floor,
                    again / floor);
    }
    Engine::World::Current().Reset();
    Engine::Container::App().Clear();
    return 0;
}
