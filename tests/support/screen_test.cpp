#include "support/screen_test.h"

#include <filesystem>
#include <memory>

#include "app/game_probe.h"
#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/controller_loader.h"
#include "master/character_form.h"
#include "master/digest_form.h"
#include "master/digest_story_form.h"
#include "master/item_form.h"
#include "master/main_form.h"
#include "master/main_story_form.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/game_classes.h"
#include "support/global_reset.h"

namespace Testing {

namespace {

std::filesystem::path SourceFolder(const std::string& relative) {
    return std::filesystem::path(KILN_TEST_SOURCE_DIR) / relative;
}

template <class Record>
bool PreloadShipped(Kiln::Master::MasterManager& master, const Kiln::Databases::Database& database,
                    Engine::HeadlessRunner& runner) {
    const auto& ids = database.Get<Record>()->Ids();
    auto all = master.Preload<int, Record>(std::vector<int>(ids.begin(), ids.end()));
    return runner.RunUntil([&all] { return all->done; }, 2000);
}

}  // namespace

std::string ShortName(const Controller& controller) {
    const std::string name = ControllerClass::OfObject(controller).FullName();
    return name.substr(name.rfind('.') + 1);
}

bool TapButtonBoundTo(Engine::HeadlessRunner& runner, std::string_view handler, size_t n) {
    const auto buttons = Kiln::App::GameProbe::ButtonsBoundTo(Engine::World::Current(), handler);
    if (n >= buttons.size())
        return false;
    TapAt(runner, buttons[n]);
    return true;
}

bool HasButtonBoundTo(std::string_view handler) {
    return !Kiln::App::GameProbe::ButtonsBoundTo(Engine::World::Current(), handler).empty();
}

void TapAt(Engine::HeadlessRunner& runner, Engine::Vector2 canvasPoint) {
    Engine::Input::Current().PointerPressed(canvasPoint);
    runner.RunFrames(1);
    Engine::Input::Current().PointerReleased(canvasPoint);
    runner.RunFrames(1);
}

ScreenTest::ScreenTest(std::string testLayouts)
    : ui(std::make_unique<Engine::UiSystems>(Engine::World::Current(), nullptr)) {
    ResetGlobals();
    EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR))
        << "the assets folder is built";
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("content/layouts")));
    if (!testLayouts.empty()) {
        EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder(testLayouts))) << testLayouts;
    }
    Kiln::Controllers::Main::RegisterGameClasses();

    auto& container = Engine::Container::App();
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
                PreloadShipped<Kiln::Entities::Forms::MainForm>(Master(), *database, runner) &&
                PreloadShipped<Kiln::Entities::Forms::MainStoryForm>(Master(), *database, runner) &&
                PreloadShipped<Kiln::Entities::Forms::DigestForm>(Master(), *database, runner) &&
                PreloadShipped<Kiln::Entities::Forms::DigestStoryForm>(Master(), *database, runner);
        }
        EXPECT_TRUE(preloaded);
    }
}

void ScreenTest::StartApp() {
    Engine::SceneObject& root = Engine::SceneObject::Create("Host");
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.Rect().sizeDelta = {0, 0};
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    host = &root.AddComponent<ScreenHost>();
    host->nav = std::make_unique<ReplacingNavigator>(*host, root);
    host->nav->onFailure = [this] {
        ++host->failures;
        Engine::Log::Info("ロードに失敗しました");
    };
}

void ScreenTest::NewGame() {
    // The container's managers and the mounted folders stay: only the game starts again.
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    StartApp();
}

ScreenTest::~ScreenTest() {
    ResetGlobals();
    ui.reset();
}

Kiln::Master::MasterManagerComponent& ScreenTest::Master() {
    return *Engine::Container::App().Get<Kiln::Master::MasterManagerComponent>();
}

Controller* ScreenTest::Present(const Screens::Entry& screen, Parameters parameters) {
    const auto type = ControllerClass::FindByName(screen.QualifiedName());
    EXPECT_TRUE(type) << screen.name << " is not registered";
    if (!type)
        return nullptr;
    // Shared with the callback: a slow page answers after this call has given up on it.
    auto presented = std::make_shared<Controller*>(nullptr);
    host->nav->PresentNewViewController(*type, true, std::move(parameters),
                                        [presented](Controller* page) { *presented = page; });
    for (int frame = 0; frame < 120 && !*presented; ++frame)
        runner.RunFrames(1);
    runner.RunFrames(1);
    return *presented;
}

std::vector<std::string> ScreenTest::Dialogs() const {
    std::vector<std::string> open;
    for (auto* dialog : Engine::World::Current().FindAll<ModalViewController>()) {
        if (!dialog->IsDestroying())
            open.push_back(ShortName(*dialog));
    }
    return open;
}

const Engine::Text* ScreenTest::Label(std::string_view text, const Controller* scope) const {
    return Kiln::App::GameProbe::FindLabel(Engine::World::Current(), text,
                                           scope ? &scope->Owner() : nullptr);
}

Engine::CanvasRenderer& ScreenTest::UseRenderer(Engine::SizeI size) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer(size);
    EXPECT_TRUE(renderer);
    Engine::Graphics::Install(renderer);
    ui = std::make_unique<Engine::UiSystems>(Engine::World::Current(), renderer.get());
    return *ui->Canvas();
}

}  // namespace Testing
