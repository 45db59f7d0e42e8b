#pragma once
// The broadcast loop's screens on the virtual clock: a fresh game with the shipped content and
// layouts, the shipped records preloaded, the recording ad service, and a host controller with
// a replacing navigator standing in for the shell. Taps go through the real event system.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service_recording.h"
#include "engine/ui/ui_systems.h"
#include "framework/controller.h"
#include "framework/hit_testing.h"
#include "framework/modal_view_controller.h"
#include "framework/replacing_navigator.h"
#include "state/game_data.h"

namespace BroadcastTesting {

class Host final : public Controller {
public:
    Navigator* AsNavigator() override { return nav.get(); }
    void Freeze() override { SetPointerHitTesting(Owner(), false); }
    void Unfreeze() override { SetPointerHitTesting(Owner(), true); }
    std::unique_ptr<ReplacingNavigator> nav;
};

class BroadcastScreenTest : public ::testing::Test {
protected:
    BroadcastScreenTest();
    ~BroadcastScreenTest() override;

    // Everything gone and a new game in a new store, as for a case of its own.
    void NewGame();
    // A broadcast of character 1 with item 1 that started now and ends in `seconds`.
    void StartBroadcast(double seconds);
    // Presents a page of this class through the host and lets it load.
    template <class T>
    T* Present() {
        T* page = nullptr;
        host->nav->PresentNewViewController(ControllerClass::Of<T>(), true, nullptr,
                                            [&page](Controller* c) { page = dynamic_cast<T*>(c); });
        runner.RunFrames(3);
        return page;
    }
    template <class T>
    T* Find() const {
        for (auto* found : Engine::World::Current().FindAll<T>()) {
            if (!found->IsDestroying())
                return found;
        }
        return nullptr;
    }
    // The short class names of the open dialogs.
    std::vector<std::string> Dialogs() const;
    std::string CurrentPage() const;
    bool Tap(std::string_view handler);

    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    std::unique_ptr<Engine::UiSystems> ui;
    std::shared_ptr<Engine::Platform::RecordingAdService> ads =
        std::make_shared<Engine::Platform::RecordingAdService>();
    Host* host = nullptr;
};

}  // namespace BroadcastTesting
