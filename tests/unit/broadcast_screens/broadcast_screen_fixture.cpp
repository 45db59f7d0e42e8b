#include "broadcast_screen_fixture.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/canvas_viewport.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_scene.h"
#include "framework/controller_loader.h"
#include "master/character_form.h"
#include "master/digest_form.h"
#include "master/item_form.h"
#include "master/main_form.h"
#include "master/rank_form.h"
#include "master/reward_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"
#include "screens/game_classes.h"

namespace BroadcastTesting {

namespace {

template <class Record>
bool PreloadShipped(Kiln::Master::MasterManager& master, const Kiln::Databases::Database& database,
                    Engine::HeadlessRunner& runner) {
    const auto& ids = database.Get<Record>()->Ids();
    auto all = master.Preload<int, Record>(std::vector<int>(ids.begin(), ids.end()));
    return runner.RunUntil([&all] { return all->done; }, 2000);
}

std::string ShortName(const Controller& controller) {
    const std::string name = ControllerClass::OfObject(controller).FullName();
    return name.substr(name.rfind('.') + 1);
}

}  // namespace

BroadcastScreenTest::BroadcastScreenTest()
    : ui(std::make_unique<Engine::UiSystems>(Engine::World::Current(), nullptr)) {
    Engine::Log::SetStderrEnabled(false);

    Engine::Resources::UnmountAll();
    EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR));
    EXPECT_TRUE(Engine::Resources::MountFolder(std::filesystem::path(KILN_TEST_SOURCE_DIR) /
                                               "content/layouts"));
    Kiln::Controllers::Main::RegisterGameClasses();

    auto& container = Engine::Container::App();
    container.Clear();
    container.Bind<Kiln::Master::ResourceManagerComponent>();
    container.Bind<Kiln::Master::MasterManagerComponent>();
    container.Bind<Kiln::Services::PushNotificationManagerComponent>();
    container.Bind<ControllerLoader>();

    NewGame();

    // The master cache lives for the whole process, like the game's after the title screen.
    static bool preloaded = false;
    if (!preloaded) {
        using namespace Kiln::Entities::Forms;
        auto& master = *container.Get<Kiln::Master::MasterManagerComponent>();
        const auto database = Kiln::Master::ResourceManager().LoadDatabase();
        EXPECT_TRUE(database);
        preloaded = database && PreloadShipped<CharacterForm>(master, *database, runner) &&
                    PreloadShipped<ItemForm>(master, *database, runner) &&
                    PreloadShipped<MainForm>(master, *database, runner) &&
                    PreloadShipped<RewardForm>(master, *database, runner) &&
                    PreloadShipped<RankForm>(master, *database, runner) &&
                    PreloadShipped<DigestForm>(master, *database, runner);
        EXPECT_TRUE(preloaded);
    }
}

BroadcastScreenTest::~BroadcastScreenTest() {
    Engine::Container::App().Clear();
    Engine::World::Current().Reset();
    ui.reset();
    Engine::Platform::Ads::Install(nullptr);
    Engine::Resources::UnmountAll();
    Kiln::SaveData::GameData::DropInstance();
}

void BroadcastScreenTest::NewGame() {
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    ads = std::make_shared<Engine::Platform::RecordingAdService>();
    Engine::Platform::Ads::Install(ads);

    Engine::SceneObject& root = Engine::SceneObject::Create("Host");
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.Rect().sizeDelta = {0, 0};
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    host = &root.AddComponent<Host>();
    host->nav = std::make_unique<ReplacingNavigator>(*host, root);
}

void BroadcastScreenTest::StartBroadcast(double seconds) {
    auto& game = Kiln::SaveData::GameData::Instance();
    game.PlayerParameter().IsTutorialDone(true);
    auto& broadcast = game.BroadcastParameter();
    broadcast.Character(1);
    broadcast.Item(1);
    broadcast.IsWaiting(true);
    broadcast.StartTime(Engine::Time::Now());
    broadcast.EndTime(Engine::Time::Now().AddSeconds(seconds));
    game.Save();
}

std::vector<std::string> BroadcastScreenTest::Dialogs() const {
    std::vector<std::string> open;
    for (auto* dialog : Engine::World::Current().FindAll<ModalViewController>()) {
        if (!dialog->IsDestroying())
            open.push_back(ShortName(*dialog));
    }
    return open;
}

std::string BroadcastScreenTest::CurrentPage() const {
    const Controller* page = host->nav->currentPage.Get();
    return page ? ShortName(*page) : "none";
}

bool BroadcastScreenTest::Tap(std::string_view handler) {
    const Engine::CanvasViewport viewport;
    for (const auto& visible : Engine::UiScene::Collect(Engine::World::Current(), viewport)) {
        auto* button = visible.graphic->Owner().GetComponent<Engine::Button>();
        if (!button || !visible.hittable || !button->IsInteractable() ||
            !button->onClick.IsBoundTo(handler))
            continue;
        const auto rect = visible.context.placement.Rect();
        const Engine::Vector2 at{rect.x + rect.w / 2, rect.y + rect.h / 2};
        Engine::Input::Current().PointerPressed(at);
        runner.RunFrames(1);
        Engine::Input::Current().PointerReleased(at);
        runner.RunFrames(1);
        return true;
    }
    return false;
}

}  // namespace BroadcastTesting
