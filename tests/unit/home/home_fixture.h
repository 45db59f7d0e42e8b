#pragma once
// The home page and its dialogs on the virtual clock: a fresh game, the shipped content and
// layouts mounted, the shipped master records preloaded, and a host controller with a replacing
// navigator standing in for the shell. Taps go through the real event system.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_systems.h"
#include "framework/controller.h"
#include "framework/hit_testing.h"
#include "framework/modal_view_controller.h"
#include "framework/replacing_navigator.h"
#include "screens/common/master/master_manager_component.h"
#include "state/game_data.h"

namespace HomeTesting {

// Stand-ins for the screens of other parts of the game that home leads to, registered under
// their real names with a layout of their own ("Prefabs/Test/<name>").
template <int Tag>
class StandInDialog final : public ModalViewController {
public:
    static inline std::string prefabPath;
    static void Bind(Engine::ClassBuilder<StandInDialog>& c) {
        c.template Base<ModalViewController>().PrefabPath(prefabPath);
    }
};
template <int Tag>
class StandInPage final : public Controller {
public:
    static inline std::string prefabPath;
    static void Bind(Engine::ClassBuilder<StandInPage>& c) {
        c.template Base<Controller>().PrefabPath(prefabPath);
    }
};

// The short class name of a live controller ("TutorialDialog").
std::string ShortName(const Controller& controller);

// The shell's part for these tests: the root controller, owner of the page navigator.
class Host final : public Controller {
public:
    Navigator* AsNavigator() override { return nav.get(); }
    // Like the shell: pages and dialogs live under it, so this blocks all of them.
    void Freeze() override { SetPointerHitTesting(Owner(), false); }
    void Unfreeze() override { SetPointerHitTesting(Owner(), true); }
    std::unique_ptr<ReplacingNavigator> nav;
    int failures = 0;
};

class HomeTest : public ::testing::Test {
protected:
    HomeTest();
    ~HomeTest() override;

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
    Controller* Present(std::string_view qualifiedName, Parameters parameters = nullptr);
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

    // Presses and releases the pointer on the centre of the n-th visible button bound to the
    // handler; false when there is none.
    bool Tap(std::string_view handler, size_t n = 0);
    bool HasButton(std::string_view handler) { return VisibleButtonCentre(handler, 0).has_value(); }
    bool Logged(std::string_view text) const;
    // Draws from now on into an offscreen renderer of that size. Before any layout is
    // instantiated, since pictures loaded earlier have no pixels.
    Engine::CanvasRenderer& UseRenderer(Engine::SizeI size);

    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    // The UI without a renderer; a test that draws replaces it (see UseRenderer).
    std::unique_ptr<Engine::UiSystems> ui;
    Host* host = nullptr;

private:
    void StartApp();
    std::optional<Engine::Vector2> VisibleButtonCentre(std::string_view handler, size_t n);
};

}  // namespace HomeTesting
