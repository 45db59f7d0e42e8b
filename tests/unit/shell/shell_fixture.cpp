#include "shell_fixture.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/prefs/preference_store.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_geometry.h"
#include "screens/game_classes.h"
#include "screens/shell/main_controller_class.h"
#include "screens/shell/manager_installer.h"
#include "state/game_data.h"

namespace Testing {

namespace {

std::filesystem::path AssetsFolder() {
    return KILN_TEST_ASSETS_DIR;
}

std::filesystem::path TestData() {
    return std::filesystem::path(KILN_TEST_SOURCE_DIR) / "tests/data/shell";
}

}  // namespace

ShellTest::ShellTest(std::shared_ptr<Engine::Renderer> renderer) {
    Engine::Log::SetStderrEnabled(false);
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Resources::UnmountAll();
    EXPECT_TRUE(Engine::Resources::MountFolder(AssetsFolder()));
    EXPECT_TRUE(Engine::Resources::MountFolder(TestData()));
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    Engine::Platform::Ads::Install(ads);
    Kiln::Controllers::Main::RegisterGameClasses();
    if (!Engine::ClassRegistry::Find<ShellPage>())
        Engine::RegisterClass<ShellPage>("Testing.ShellPage");
    Engine::Container::App().Clear();
    Kiln::Installers::ManagerInstaller::InstallBindings(Engine::Container::App());
    Engine::Container::App().Start();
    Engine::World::Current().Scenes().SetSceneBuilder(
        Engine::LayoutSceneBuilder(&Engine::Container::App()));
    Engine::Graphics::Install(renderer);
    ui = std::make_unique<Engine::UiSystems>(Engine::World::Current(), renderer.get());
}

ShellTest::~ShellTest() {
    Engine::World::Current().Reset();
    ui.reset();
    Engine::Graphics::Install(nullptr);
    Engine::Container::App().Clear();
    Engine::Resources::UnmountAll();
    Engine::Platform::Ads::Install(nullptr);
    Kiln::SaveData::GameData::DropInstance();
}

void ShellTest::StartGame() {
    Engine::World::Current().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    runner.RunUntil([this] { return Shell() != nullptr; }, 10);
    std::string lines;
    for (const auto& line : log.Lines())
        lines += "\n  " + line.text;
    ASSERT_NE(Shell(), nullptr) << "the scene Main did not load:" << lines;
}

bool ShellTest::RunUntilPage(const std::string& shortName, double seconds) {
    const int frames = static_cast<int>(seconds / runner.FrameSeconds()) + 1;
    return runner.RunUntil([&] { return CurrentPageName() == shortName; }, frames);
}

void ShellTest::ReachPlainPage() {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Title", 5.0));
    CurrentPage()->PresentViewController<ShellPage>(false);
    ASSERT_TRUE(RunUntilPage("ShellPage", 1.0));
    // The cover fades out over 0.2 s and takes the taps until it is gone.
    runner.RunFor(0.3);
}

Kiln::Controllers::Main::Navigation* ShellTest::Shell() {
    // Inactive while it loads.
    const auto shells = Engine::World::Current().FindAll<Kiln::Controllers::Main::Navigation>(true);
    return shells.empty() ? nullptr : shells.front();
}

Controller* ShellTest::CurrentPage() {
    auto* shell = Shell();
    return shell && shell->nav ? shell->nav->currentPage.Get() : nullptr;
}

std::string ShellTest::CurrentPageName() {
    Controller* page = CurrentPage();
    return page ? std::string(page->Class().Info()->ShortName()) : "";
}

Kiln::SaveData::PlayerParameter& ShellTest::Player() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter();
}

void ShellTest::TapOn(Engine::SceneObject& object) {
    const auto rect = Engine::UiGeometry::WorldRect(object);
    TapAt({rect.x + rect.w / 2, rect.y + rect.h / 2});
}

void ShellTest::TapAt(Engine::Vector2 canvasPoint) {
    Engine::Input::Current().PointerPressed(canvasPoint);
    runner.RunFrames(1);
    Engine::Input::Current().PointerReleased(canvasPoint);
    runner.RunFrames(1);
}

void ShellTest::PressBack() {
    Engine::Input::Current().BackPressed();
    runner.RunFrames(1);
}

}  // namespace Testing
