/*
 * Boots the game's main scene inside a unit test and lets the test drive it frame by frame. The
 * constructor mounts the assets, registers the classes and starts the app container, and installs
 * the renderer before the UI systems are made; StartGame then loads the scene. The page helpers
 * keep no pointers: they search the current world again on each call, so they give null or an
 * empty name until a shell with a current page exists.
 */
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
#include "screens/shell/manager_installer.h"
#include "state/game_data.h"
#include "support/screen_test.h"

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
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
    // be used in a constructor. A failed mount is reported and the setup goes on.
    EXPECT_TRUE(Engine::Resources::MountFolder(AssetsFolder()));
    EXPECT_TRUE(Engine::Resources::MountFolder(TestData()));
    Engine::Platform::Ads::Install(ads);
    Kiln::Controllers::Main::RegisterGameClasses();
    // A ShellPage that is already registered is left alone, so building the fixture again in one
    // process does not register it twice.
    if (!Engine::ClassRegistry::Find<ShellPage>())
        Engine::RegisterClass<ShellPage>("Testing.ShellPage");
    Kiln::Installers::ManagerInstaller::InstallBindings(Engine::Container::App());
    Engine::Container::App().Start();
    Engine::World::Current().Scenes().SetSceneBuilder(
        Engine::LayoutSceneBuilder(&Engine::Container::App()));
    Engine::Graphics::Install(renderer);
    ui = std::make_unique<Engine::UiSystems>(Engine::World::Current(), renderer.get());
}

ShellTest::~ShellTest() {
    // The scene objects go while the UI systems still exist. The members follow after this body in
    // reverse order of declaration, standIns first.
    context.DestroyObjects();
    ui.reset();
}

void ShellTest::StartGame() {
    Engine::World::Current().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    // The load is asynchronous, so up to 10 frames are run for it. The result is dropped because
    // the assertion below checks the same thing, with the log in its message.
    runner.RunUntil([this] { return Shell() != nullptr; }, 10);
    std::string lines;
    for (const auto& line : log.Lines())
        lines += "\n  " + line.text;
    ASSERT_NE(Shell(), nullptr) << "the scene Main did not load:" << lines;
}

bool ShellTest::RunUntilPage(const std::string& shortName, double seconds) {
    // The cast cuts off a part frame and the 1 makes up for it: 1.1 s at 0.25 s a frame is 4.4,
    // cut to 4, so 5 frames.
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
    // Null without a shell or its nav, so wait with RunUntilPage before using the result.
    return shell && shell->nav ? shell->nav->currentPage.Get() : nullptr;
}

std::string ShellTest::CurrentPageName() {
    Controller* page = CurrentPage();
    return page ? std::string(page->Class().Info()->ShortName()) : "";
}

Kiln::SaveData::PlayerParameter& ShellTest::Player() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter();
}

void ShellTest::TapAt(Engine::Vector2 canvasPoint) {
    // The qualification is needed: inside the class a plain TapAt finds the member, which hides
    // the free function.
    Testing::TapAt(runner, canvasPoint);
}

void ShellTest::PressBack() {
    Engine::Input::Current().BackPressed();
    runner.RunFrames(1);
}

}  // namespace Testing
