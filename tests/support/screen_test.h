#pragma once
// The screen harness: one screen of the game on the virtual clock, with a fresh game (every
// global reset), the built assets and the shipped layouts mounted, the shipped master records
// preloaded, and a host controller with a replacing navigator standing in for the shell.
// A test presents a screen by its entry in the screen list, with parameters and a save set up
// through Player() and Broadcast(), taps buttons by the handler they are bound to (the script
// driver's rule), reads what the labels show and stands classes in for screens it leads to.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_systems.h"
#include "framework/controller.h"
#include "framework/hit_testing.h"
#include "framework/modal_view_controller.h"
#include "framework/replacing_navigator.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/screen_list.h"
#include "state/game_data.h"

namespace Testing {

namespace Screens = Kiln::Controllers::Main::Screens;

// Stand-ins for screens a screen leads to: a plain dialog and a plain page that keep the
// parameters they were opened with. The tag makes one type per stand-in a test needs at once.
template <int Tag>
class StandInDialog final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<StandInDialog>& c) {
        c.template Base<ModalViewController>();
    }
};
template <int Tag>
class StandInPage final : public Controller {
public:
    static void Bind(Engine::ClassBuilder<StandInPage>& c) { c.template Base<Controller>(); }
};

// The short class name of a live controller ("TutorialDialog").
std::string ShortName(const Controller& controller);

// Press and release on the centre of the n-th (from 0) button a finger could reach whose click
// is bound to the handler, a frame apart; false when there is none. The script driver's rule.
bool TapButtonBoundTo(Engine::HeadlessRunner& runner, std::string_view handler, size_t n = 0);
bool HasButtonBoundTo(std::string_view handler);
void TapAt(Engine::HeadlessRunner& runner, Engine::Vector2 canvasPoint);

// The shell's part: the root controller, owner of the page navigator.
class ScreenHost final : public Controller {
public:
    Navigator* AsNavigator() override { return nav.get(); }
    // Like the shell: pages and dialogs live under it, so this blocks all of them.
    void Freeze() override { SetPointerHitTesting(Owner(), false); }
    void Unfreeze() override { SetPointerHitTesting(Owner(), true); }
    std::unique_ptr<ReplacingNavigator> nav;
    int failures = 0;
};

class ScreenTest : public ::testing::Test {
protected:
    // `testLayouts`: a folder of the repository with the test's own layouts, mounted too.
    explicit ScreenTest(std::string testLayouts = "");
    ~ScreenTest() override;

    // Everything gone and a new game in a new store, as for a case of its own.
    void NewGame();

    Kiln::SaveData::PlayerParameter& Player() {
        return Kiln::SaveData::GameData::Instance().PlayerParameter();
    }
    Kiln::SaveData::BroadcastParameter& Broadcast() {
        return Kiln::SaveData::GameData::Instance().BroadcastParameter();
    }
    Kiln::Master::MasterManagerComponent& Master();

    // Presents a page through the host's navigator and runs a frame; none when it did not load.
    Controller* Present(const Screens::Entry& screen, Parameters parameters = nullptr);
    Controller* CurrentPage() const { return host->nav->currentPage.Get(); }
    // Opens a dialog over the host and lets its opening animation finish.
    template <class T>
    T* Open(Parameters parameters) {
        T* opened = nullptr;
        ModalViewController::ShowModal<T>(nullptr, nullptr, std::move(parameters),
                                          [&opened](T* dialog) { opened = dialog; });
        Settle();
        return opened;
    }
    // The short class names of the open dialogs, oldest first.
    std::vector<std::string> Dialogs() const;
    template <class T>
    T* FindDialog() const {
        for (auto* dialog : Engine::World::Current().FindAll<T>()) {
            if (!dialog->IsDestroying())
                return dialog;
        }
        return nullptr;
    }
    // Frames enough for any open or close animation to end.
    void Settle() { runner.RunFor(0.3); }

    // `T` answers for the screen until the test ends, from the test's layout (by default
    // "Prefabs/Test/<name>").
    template <class T>
    void StandIn(const Screens::Entry& screen, std::string layout = "") {
        if (layout.empty())
            layout = "Prefabs/Test/" + std::string(screen.name);
        overrides.push_back(Engine::OverrideClass<T>(screen.QualifiedName(), std::move(layout)));
    }

    bool Tap(std::string_view handler, size_t n = 0) {
        return TapButtonBoundTo(runner, handler, n);
    }
    bool HasButton(std::string_view handler) const { return HasButtonBoundTo(handler); }
    // Whether a label shows the text (line breaks ignored), under `scope` when one is given.
    bool Shows(std::string_view text, const Controller* scope = nullptr) const {
        return Label(text, scope) != nullptr;
    }
    // The label that shows it; none when no label does.
    const Engine::Text* Label(std::string_view text, const Controller* scope = nullptr) const;
    bool Logged(std::string_view text) const { return log.Contains(text); }
    // Draws from now on into an offscreen renderer of that size. Before any layout is
    // instantiated, since pictures loaded earlier have no pixels.
    Engine::CanvasRenderer& UseRenderer(Engine::SizeI size);

    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    // The UI without a renderer; a test that draws replaces it (see UseRenderer).
    std::unique_ptr<Engine::UiSystems> ui;
    ScreenHost* host = nullptr;

private:
    void StartApp();

    std::vector<std::unique_ptr<Engine::ClassRegistry::Override>> overrides;
};

}  // namespace Testing
