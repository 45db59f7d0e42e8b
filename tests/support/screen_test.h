#pragma once
// The screen harness: one screen of the game on the virtual clock, with a fresh game (every
// global reset), the built assets and the shipped layouts mounted, the shipped master records
// preloaded, and a host controller with a replacing navigator standing in for the shell.
// A test presents a screen by its entry in the screen list, with parameters and a save set up
// through Player() and Broadcast(), taps buttons by the handler they are bound to (the script
// driver's rule), reads what the labels show or what a bound field holds, and stands classes in
// for screens it leads to.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service_recording.h"
#include "engine/reflect/class_builder.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_systems.h"
#include "framework/controller.h"
#include "framework/hit_testing.h"
#include "framework/modal_view_controller.h"
#include "framework/replacing_navigator.h"
#include "master/resource_manager.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/screen_list.h"
#include "state/game_data.h"
#include "support/test_context.h"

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

// The n-th (from 0) node a reference field of a live component holds, by the field's name as the
// layout binds it ("_name"), or that node's component C; none when there is none.
template <class C = Engine::SceneObject>
C* Bound(const Engine::Component& component, std::string_view field, size_t n = 0) {
    const auto nodes = Engine::ClassRegistry::ReferencedNodes(component, field);
    if (n >= nodes.size())
        return nullptr;
    if constexpr (std::is_same_v<C, Engine::SceneObject>) {
        return nodes[n];
    } else {
        return nodes[n]->template GetComponent<C>();
    }
}
// The text of the label a field of the component is bound to; "(no label)" when there is none.
std::string BoundText(const Engine::Component& component, std::string_view field);

// Classes standing in for screens until this goes: `T` answers for the screen, from the test's
// layout (by default "Prefabs/Test/<name>"). Objects of a stand-in must be gone before it is.
class StandIns {
public:
    template <class T>
    void Add(const Screens::Entry& screen, std::string layout = "") {
        if (layout.empty())
            layout = "Prefabs/Test/" + std::string(screen.name);
        _overrides.push_back(Engine::OverrideClass<T>(screen.QualifiedName(), std::move(layout)));
    }

private:
    std::vector<std::unique_ptr<Engine::ClassRegistry::Override>> _overrides;
};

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
    // The same by the page's class.
    template <class T>
    T* Present(Parameters parameters = nullptr) {
        return dynamic_cast<T*>(PresentClass(ControllerClass::Of<T>(), std::move(parameters)));
    }
    Controller* CurrentPage() const { return host->nav->currentPage.Get(); }
    // The short class name of the current page, "none" before there is one.
    std::string CurrentPageName() const;
    // Opens a dialog over the host and lets its opening animation finish; none when it has not
    // opened by then (failedDialogs counts those that failed to load).
    template <class T>
    T* Open(Parameters parameters) {
        return dynamic_cast<T*>(OpenWith(
            [](ModalViewController::Options options) {
                ModalViewController::ShowModal(
                    ControllerClass::Of<T>(), std::move(options),
                    [](Controller& loaded) { return dynamic_cast<T*>(&loaded) != nullptr; });
            },
            std::move(parameters)));
    }
    // The same by the dialog's entry in the screen list, as the game opens it.
    ModalViewController* Open(const Screens::Entry& dialog, Parameters parameters = nullptr);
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

    // Records of this type from the shipped database in the master cache, for the whole process
    // (the harness preloads the characters, items and chapters).
    template <class Record>
    void PreloadShipped() {
        static bool preloaded = false;
        if (!preloaded)
            preloaded = PreloadAll<Record>();
        EXPECT_TRUE(preloaded) << "the shipped records are preloaded";
    }
    // From now on, and again in every NewGame(), a fresh recording ad service answers the game.
    Engine::Platform::RecordingAdService& RecordAds();
    // A broadcast of the character with item 1, `length` seconds long, that ends in
    // `secondsLeft` (below 0: ended that long ago). Not saved.
    void StartBroadcast(int character, double secondsLeft, double length = 600);

    // `T` answers for the screen until the test ends, from the test's layout (by default
    // "Prefabs/Test/<name>").
    template <class T>
    void StandIn(const Screens::Entry& screen, std::string layout = "") {
        standIns.Add<T>(screen, std::move(layout));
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
    // A warning or error line the test means to cause: the test fails on any other such line,
    // and when this one never comes.
    void ExpectLogged(Engine::LogLevel level, std::string fragment);
    // Draws from now on into an offscreen renderer of that size. Before any layout is
    // instantiated, since pictures loaded earlier have no pixels.
    Engine::CanvasRenderer& UseRenderer(Engine::SizeI size);

    TestContext context;
    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    // The UI without a renderer; a test that draws replaces it (see UseRenderer). Both check
    // every frame that the kept draw list misses no change.
    std::unique_ptr<Engine::UiSystems> ui;
    ScreenHost* host = nullptr;
    // Set once RecordAds() was called.
    std::shared_ptr<Engine::Platform::RecordingAdService> ads;
    // Dialogs that Open() asked for and that failed to load.
    int failedDialogs = 0;

private:
    void StartApp();
    void CheckLoggedProblems() const;

    std::vector<Engine::LogLine> _expectedLines;
    Controller* PresentClass(const ControllerClass& type, Parameters parameters);
    ModalViewController* OpenWith(const std::function<void(ModalViewController::Options)>& show,
                                  Parameters parameters);
    template <class Record>
    bool PreloadAll();

    StandIns standIns;
};

template <class Record>
bool ScreenTest::PreloadAll() {
    const auto database = Kiln::Master::ResourceManager().LoadDatabase();
    if (!database)
        return false;
    const auto& ids = database->Get<Record>()->Ids();
    auto all = Master().Preload<int, Record>(std::vector<int>(ids.begin(), ids.end()));
    return runner.RunUntil([&all] { return all->done; }, 2000);
}

}  // namespace Testing
