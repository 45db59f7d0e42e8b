#include "home_fixture.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_scene.h"
#include "framework/back_key_service.h"
#include "framework/controller_loader.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "master/main_form.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/game_classes.h"

namespace HomeTesting {

namespace {

std::filesystem::path SourceFolder(const char* relative) {
    return std::filesystem::path(KILN_TEST_SOURCE_DIR) / relative;
}

template <class Record>
bool PreloadShipped(Kiln::Master::MasterManager& master, const Kiln::Databases::Database& database,
                    Engine::HeadlessRunner& runner) {
    const auto& ids = database.Get<Record>()->Ids();
    auto all = master.Preload<int, Record>(std::vector<int>(ids.begin(), ids.end()));
    return runner.RunUntil([&all] { return all->done; }, 2000);
}

template <class T>
void RegisterStandIn(const char* shortName) {
    T::prefabPath = std::string("Prefabs/Test/") + shortName;
    Engine::RegisterClass<T>(std::string("Kiln.Controllers.Main.") + shortName);
}

const bool standInsRegistered = [] {
    RegisterStandIn<StandInDialog<0>>("OpenDiaryDialog");
    RegisterStandIn<StandInDialog<1>>("TutorialDialog");
    RegisterStandIn<StandInDialog<2>>("AddCharacterEffect");
    RegisterStandIn<StandInDialog<3>>("FinishBroadcastDialog");
    RegisterStandIn<StandInPage<0>>("Studio");
    RegisterStandIn<StandInPage<1>>("Broadcast");
    RegisterStandIn<StandInPage<2>>("Archive");
    return true;
}();

}  // namespace

std::string ShortName(const Controller& controller) {
    const std::string name = ControllerClass::OfObject(controller).FullName();
    return name.substr(name.rfind('.') + 1);
}

HomeTest::HomeTest() : ui(std::make_unique<Engine::UiSystems>(Engine::World::Current(), nullptr)) {
    Engine::Log::SetStderrEnabled(false);
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();

    Engine::Resources::UnmountAll();
    EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR))
        << "the assets folder is built";
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("content/layouts")));
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("tests/unit/home/layouts")));
    Kiln::Controllers::Main::RegisterGameClasses();

    auto& container = Engine::Container::App();
    container.Clear();
    container.Bind<Kiln::Master::ResourceManagerComponent>();
    container.Bind<Kiln::Master::MasterManagerComponent>();
    container.Bind<ControllerLoader>();

    StartApp();

    // The master cache lives for the whole process, like the game's after the title screen.
    static bool preloaded = false;
    if (!preloaded) {
        const Kiln::Master::ResourceManager resources;
        const auto database = resources.LoadDatabase();
        EXPECT_TRUE(database);
        if (database) {
            preloaded =
                PreloadShipped<Kiln::Entities::Forms::CharacterForm>(Master(), *database, runner) &&
                PreloadShipped<Kiln::Entities::Forms::ItemForm>(Master(), *database, runner) &&
                PreloadShipped<Kiln::Entities::Forms::MainForm>(Master(), *database, runner);
        }
        EXPECT_TRUE(preloaded);
    }
}

void HomeTest::StartApp() {
    Engine::SceneObject& root = Engine::SceneObject::Create("Host");
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.Rect().sizeDelta = {0, 0};
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    host = &root.AddComponent<Host>();
    host->nav = std::make_unique<ReplacingNavigator>(*host, root);
    host->nav->onFailure = [this] {
        ++host->failures;
        Engine::Log::Info("ロードに失敗しました");
    };
}

void HomeTest::NewGame() {
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    StartApp();
}

HomeTest::~HomeTest() {
    Engine::Container::App().Clear();
    Engine::World::Current().Reset();
    ui.reset();
    Engine::Graphics::Install(nullptr);
    Engine::Resources::UnmountAll();
    Kiln::SaveData::GameData::DropInstance();
}

Kiln::Master::MasterManagerComponent& HomeTest::Master() {
    return *Engine::Container::App().Get<Kiln::Master::MasterManagerComponent>();
}

Controller* HomeTest::Present(std::string_view qualifiedName, Parameters parameters) {
    const auto type = ControllerClass::FindByName(qualifiedName);
    EXPECT_TRUE(type) << qualifiedName;
    if (!type)
        return nullptr;
    Controller* presented = nullptr;
    host->nav->PresentNewViewController(*type, true, std::move(parameters),
                                        [&presented](Controller* page) { presented = page; });
    runner.RunFrames(2);
    return presented;
}

std::vector<std::string> HomeTest::Dialogs() const {
    std::vector<std::string> open;
    for (auto* dialog : Engine::World::Current().FindAll<ModalViewController>()) {
        if (!dialog->IsDestroying())
            open.push_back(ShortName(*dialog));
    }
    return open;
}

std::optional<Engine::Vector2> HomeTest::VisibleButtonCentre(std::string_view handler, size_t n) {
    const Engine::CanvasViewport viewport;
    for (const auto& visible : Engine::UiScene::Collect(Engine::World::Current(), viewport)) {
        auto* button = visible.graphic->Owner().GetComponent<Engine::Button>();
        if (!button || !visible.hittable || !button->IsInteractable() ||
            !button->onClick.IsBoundTo(handler))
            continue;
        if (n-- > 0)
            continue;
        const auto rect = visible.context.placement.Rect();
        return Engine::Vector2{rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    return std::nullopt;
}

bool HomeTest::Tap(std::string_view handler, size_t n) {
    const auto at = VisibleButtonCentre(handler, n);
    if (!at)
        return false;
    Engine::Input::Current().PointerPressed(*at);
    runner.RunFrames(1);
    Engine::Input::Current().PointerReleased(*at);
    runner.RunFrames(1);
    return true;
}

Engine::CanvasRenderer& HomeTest::UseRenderer(Engine::SizeI size) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer(size);
    EXPECT_TRUE(renderer);
    Engine::Graphics::Install(renderer);
    ui = std::make_unique<Engine::UiSystems>(Engine::World::Current(), renderer.get());
    return *ui->Canvas();
}

bool HomeTest::Logged(std::string_view text) const {
    return log.Contains(text);
}

}  // namespace HomeTesting
