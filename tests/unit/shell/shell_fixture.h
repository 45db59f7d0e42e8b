#pragma once
// The shipped main scene on a virtual clock, with the built assets, a new game in memory and a
// recording ad service; helpers to tap, press back and find the shell's pieces.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service_recording.h"
#include "engine/ui/ui_systems.h"
#include "framework/base.h"
#include "screens/shell/header.h"
#include "screens/shell/navigation.h"
#include "state/player_parameter.h"
#include "support/screen_test.h"

namespace Testing {

// A plain page to stand in for the pages of other screens.
class ShellPage final : public Base {
public:
    static void Bind(Engine::ClassBuilder<ShellPage>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/ShellPage");
    }
};

class ShellTest : public ::testing::Test {
protected:
    // With a renderer the canvases are drawn and can be captured.
    explicit ShellTest(std::shared_ptr<Engine::Renderer> renderer = nullptr);
    ~ShellTest() override;

    // Loads the scene "Main" and runs its first frame.
    void StartGame();
    // Frames until the shell's current page is of that class (short name); false after `seconds`.
    bool RunUntilPage(const std::string& shortName, double seconds);
    // Runs until the title has loaded, then replaces it with a plain page, as the home page would.
    void ReachPlainPage();

    Kiln::Controllers::Main::Navigation* Shell();
    Controller* CurrentPage();
    std::string CurrentPageName();
    Kiln::Views::Header* Header() { return Kiln::Views::Header::Instance(); }
    Kiln::SaveData::PlayerParameter& Player();

    void TapAt(Engine::Vector2 canvasPoint);
    void PressBack();
    // `T` answers for a screen the shell or the menu leads to until the test ends (see
    // Testing::StandIns).
    template <class T>
    void StandIn(const Kiln::Controllers::Main::Screens::Entry& screen, std::string layout = "") {
        standIns.Add<T>(screen, std::move(layout));
    }

    TestContext context;
    Engine::HeadlessRunner runner;
    std::unique_ptr<Engine::UiSystems> ui;
    std::shared_ptr<Engine::Platform::RecordingAdService> ads =
        std::make_shared<Engine::Platform::RecordingAdService>();
    Engine::LogCapture log;

private:
    // Undone after the destructor has reset the world, so no object outlives its class.
    StandIns standIns;
};

}  // namespace Testing
