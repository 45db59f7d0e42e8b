/*
 * Checks that the engine's and the game's shared services belong to the current context. One test
 * changes a service through its static access, renews the context and looks for the change;
 * another watches a component being destroyed, to see that preferences, time and the world still
 * answer; the last nests two contexts. The static calls reach whichever context is current at that
 * moment, so the order in which contexts are made, renewed and destroyed decides what each check
 * sees.
 */
#include "engine/context/app_context.h"

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_cache.h"
#include "engine/platform/system_bar.h"
#include "engine/prefs/preference_store.h"
#include "engine/reflect/class_builder.h"
#include "engine/time/clock.h"
#include "engine/ui/text_input.h"
#include "game/coin_spread.h"
#include "state/game_data.h"
#include "state/save_health.h"
#include "support/test_context.h"

namespace {

// A bar and a sound device of the test's own, told apart from the context's defaults by type.
class KeptBar final : public Engine::Platform::SystemBar {
public:
    void SetStatusBarState(Engine::Platform::StatusBarState) override {}
    std::optional<Engine::Platform::StatusBarState> StatusBar() const override {
        return std::nullopt;
    }
};
class KeptDevice final : public Engine::AudioDevice {
public:
    void Start(Engine::VoiceId, const Engine::AudioClip&, bool, double) override {}
    void Stop(Engine::VoiceId) override {}
    void Pause(Engine::VoiceId) override {}
    void Resume(Engine::VoiceId) override {}
    void Release(Engine::VoiceId) override {}
    void SetVolume(float) override {}
};

TEST(AppContext, ANewContextKeepsNothingTheOneBeforeLeft) {
    struct Case {
        const char* what;
        // leave changes one service and fresh tells whether that change is absent. Neither
        // captures anything: both go through the static calls, so the same pair works on the
        // context before and after it is renewed.
        std::function<void()> leave;
        std::function<bool()> fresh;
    };
    const Case cases[] = {
        {"the clock",
         [] { Engine::Time::Install(std::make_shared<Engine::VirtualClock>(Engine::DateTime())); },
         [] { return Engine::Time::Now() != Engine::DateTime(); }},
        {"pointer input",
         [] {
             Engine::Input::Current().PointerPressed({5, 5});
         },
         [] { return !Engine::Input::Current().HasEdges(); }},
        {"text input", [] { Engine::TextInput::Current().composition = "かな"; },
         [] { return Engine::TextInput::Current().composition.empty(); }},
        {"the system bar",
         [] { Engine::Platform::SystemBars::Install(std::make_shared<KeptBar>()); },
         [] { return !dynamic_cast<KeptBar*>(&Engine::Platform::SystemBars::Current()); }},
        {"the sound device", [] { Engine::AudioOutput::Install(std::make_unique<KeptDevice>()); },
         [] { return !dynamic_cast<KeptDevice*>(&Engine::AudioOutput::Device()); }},
        {"the kept layouts",
         [] {
             Engine::LayoutCache::Store("Prefabs/Kept",
                                        Engine::Layout(std::make_shared<Engine::LayoutData>()));
         },
         [] { return Engine::LayoutCache::Size() == 0; }},
        {"the coin source", [] { Kiln::Game::CoinSpread::Install([] { return 100.0f; }); },
         [] { return Kiln::Game::CoinSpread::Next() <= 3.0f; }},
        {"the saves' health",
         [] {
             // Both the failing state and the notice number have to go back, so fresh asks for the
             // two together.
             Kiln::SaveData::SaveHealth::Report(false, true,
                                                Engine::PreferenceStore::WriteProblem::DiskFull);
         },
         [] {
             return !Kiln::SaveData::SaveHealth::Failing() &&
                    Kiln::SaveData::SaveHealth::NoticeNumber() == 0;
         }},
        {"the player's document",
         [] { Kiln::SaveData::GameData::Instance().PlayerParameter().Coin(1234); },
         [] { return Kiln::SaveData::GameData::Instance().PlayerParameter().Coin() != 1234; }},
        {"the scene objects", [] { Engine::SceneObject::Create("left behind"); },
         [] { return Engine::World::Current().Scenes().ActiveScene().RootCount() == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a context of its own, so what one leaves cannot disturb the next.
        Testing::TestContext context;
        ASSERT_TRUE(c.fresh()) << "fresh to begin with";
        c.leave();
        // Without this check a leave that had no effect would let the case pass while proving
        // nothing about Renew.
        ASSERT_FALSE(c.fresh()) << "the case leaves something behind";
        context.Renew();
        EXPECT_TRUE(c.fresh());
    }
}

// Reaches, as it is destroyed, what a component's teardown may reach.
class Reacher final : public Engine::Component {
public:
    void OnDestroyed() override {
        // The preference holds "value" only if the store the test wrote to is still the current
        // one, and the frame count is 0 because the test runs no frames. A service replaced or
        // emptied before the objects go would turn the result false.
        reached = Engine::Time::Current().AppTime() >= 0 &&
                  Engine::Preferences::Current().GetString("key") == "value" &&
                  Engine::World::Current().FrameCount() == 0;
    }
    // Static, because the component is already gone when the test reads the result.
    static inline bool reached = false;
};

TEST(AppContext, ObjectsGoFirstWhileTheServicesTheyReachStillLive) {
    // Declared outside the block, so that it outlasts the context and the teardown under test.
    const auto registered = Engine::OverrideClass<Reacher>("Test.Context.Reacher");
    // The flag outlives a test run, so a true from an earlier run in the same process would hide a
    // failure.
    Reacher::reached = false;
    {
        Testing::TestContext context;
        Engine::Preferences::Current().SetString("key", "value");
        Engine::Container::App().Bind<Reacher>();
        // Getting the component is what creates it; the end of the block then destroys the context
        // with the component still in it.
        ASSERT_NE(Engine::Container::App().Get<Reacher>(), nullptr);
    }
    EXPECT_TRUE(Reacher::reached);
}

TEST(AppContext, DestroyingOneMakesTheOneBeforeCurrentAgain) {
    Testing::TestContext outer;
    // The outer context lives to the end of the test, so its world's address stays valid and can
    // be compared while the inner one is current and after it has gone.
    Engine::World* const outerWorld = &Engine::World::Current();
    {
        Engine::AppContext inner;
        EXPECT_EQ(&Engine::AppContext::Current(), &inner);
        EXPECT_NE(&Engine::World::Current(), outerWorld);
    }
    EXPECT_EQ(&Engine::World::Current(), outerWorld);
}

}  // namespace
