// Frames over virtual time, paced as the window paces them: none while nothing is due, and each
// due thing (a routine's wait, a poll, a tween, an animator, a clock label) gets its frames.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "engine/anim/tweens.h"
#include "engine/async/awaitables.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/time/clock.h"
#include "world_fixture.h"

using Engine::SceneObject;
using Engine::Task;

namespace {

// Does nothing itself; it gives routines and tweens an owner that can be disabled.
class Host : public Engine::Component {};

// Shows the whole seconds of app time, as a countdown does, and asks for a frame at the next.
class ClockLabel : public Engine::Component {
public:
    // No real second is -1, so the first update counts as a change.
    int shown = -1;
    int changes = 0;

protected:
    void OnCreated() override { SetTicks(Engine::Ticks::Update); }
    void Update() override {
        const double now = Engine::Time::Current().AppTime();
        // The small margin absorbs rounding in the clock. A frame at 2.9999999 counts as second 3;
        // without the margin the label would stay at 2 and ask for time 3 again.
        const int second = static_cast<int>(std::floor(now + 1e-6));
        if (second != shown) {
            shown = second;
            ++changes;
        }
        // The wake is a point in app time, not a delay, and each update asks anew for the next
        // one. For second 3 that is time 4.
        Engine::Scheduler::Current().WakeAt(second + 1);
    }
};

class FramePacing : public Testing::WorldTest {
protected:
    Host& NewHost() { return SceneObject::Create("host").AddComponent<Host>(); }
    // Lets the frames of what was just set up run out.
    void Settle() { runner.RunPaced(1); }
    double Now() const { return Engine::Time::Current().AppTime(); }

    // Builds an animator with a single state that loops over one second and moves the object. The
    // frame rate is patched into the parsed JSON before the layers are read, so it must be set
    // before SetLayers.
    Engine::Animator& Looping(float framesPerSecond) {
        SceneObject& object = SceneObject::Create("logo");
        auto layers = nlohmann::json::parse(R"([{"states": [{"name": "Idle", "loop": true,
            "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]], [1, [0, 10]]]}]}]}])");
        layers[0]["states"][0]["framesPerSecond"] = framesPerSecond;
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetLayers(layers.get<std::vector<Engine::AnimatorLayer>>());
        return animator;
    }
};

}  // namespace

TEST_F(FramePacing, NoFrameWhileNothingIsDueEvenWithEveryFrameUpdates) {
    SceneObject::Create("updated").AddComponent<Testing::Recorder>(journal);
    Settle();
    // The recorder logs its hooks in the journal, so an unchanged size proves that no update ran
    // during the idle minute.
    const size_t hooks = journal.size();
    EXPECT_EQ(runner.RunPaced(60), 0);
    EXPECT_EQ(journal.size(), hooks);
    // Time passes even without frames: 1 second in Settle and 60 here.
    EXPECT_DOUBLE_EQ(Now(), 61);
}

TEST_F(FramePacing, DueRoutinesGetTheirFramesAndPollsKeepTheirPeriod) {
    Host& host = NewHost();
    double resumedAt = -1;
    // The target is passed as a parameter, not captured. The lambda object is gone after this
    // statement, while parameters live on in the coroutine and the variable they refer to outlives
    // the run.
    host.StartRoutine([](double& at) -> Task<> {
        co_await Engine::Delay(2);
        at = Engine::Time::Current().AppTime();
    }(resumedAt));
    int looks = 0;
    const double pollStart = Now();
    host.StartRoutine(Engine::WaitUntil(
        [&] {
            ++looks;
            // The tolerance lets the look at 1 s succeed even if ten steps of 0.1 add up to
            // slightly less; otherwise a twelfth look would follow.
            return Engine::Time::Current().AppTime() >= pollStart + 1 - 1e-9;
        },
        0.1));
    const int frames = runner.RunPaced(3);
    EXPECT_NEAR(resumedAt, pollStart + 2, runner.FrameSeconds());
    EXPECT_EQ(looks, 11) << "at once, then every 100 ms until it holds at 1 s";
    // Eleven looks and one delay, each allowed its own frame and one more: 24 at most.
    EXPECT_LE(frames, 2 * 11 + 2) << "each resumption and the frame after it";
    EXPECT_EQ(runner.RunPaced(30), 0) << "a finished poll asks for nothing";
}

TEST_F(FramePacing, APausedRoutineWaitsForItsOwnerWithoutFrames) {
    Host& host = NewHost();
    int steps = 0;
    host.StartRoutine([](int& s) -> Task<> {
        for (;;) {
            ++s;
            co_await Engine::NextFrame();
        }
    }(steps));
    // The routine asks for the next frame without end. Once its owner is disabled, that wish must
    // no longer bring frames, yet the routine has to stay alive to go on later.
    host.SetEnabled(false);
    Settle();
    const int before = steps;
    EXPECT_EQ(runner.RunPaced(10), 0);
    host.SetEnabled(true);
    runner.RunPaced(0.1);
    EXPECT_GT(steps, before);
}

TEST_F(FramePacing, ATweenGetsEveryFrameUntilItEnds) {
    Host& host = NewHost();
    // Runs out the frames caused by creating the host, so that only the tween's are counted.
    Settle();
    float value = 0;
    Engine::Tweens::Value(host, 0, 1, 0.5, [&value](float v) { value = v; });
    const int frames = runner.RunPaced(2);
    EXPECT_FLOAT_EQ(value, 1);
    // Half a second at 60 frames a second makes 30; the upper bound leaves three for starting and
    // ending.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_EQ(runner.RunPaced(10), 0);
}

TEST_F(FramePacing, AnimatorLoopsRunAtTheirFramesPerSecond) {
    struct Case {
        float framesPerSecond;
        int expected;
    };
    // A rate of 0 means no limit, so the loop gets all 60 frames a second, 600 in 10 s; a rate of
    // 30 gets 300.
    for (const Case& c : {Case{0, 60}, Case{30, 30}}) {
        // Removes the animator of the case before, whose frames would otherwise be counted too.
        Engine::World::Current().Reset();
        Engine::Animator& animator = Looping(c.framesPerSecond);
        Settle();
        EXPECT_NEAR(runner.RunPaced(10), 10 * c.expected, 2) << c.framesPerSecond;
        animator.SetEnabled(false);
        Settle();
        EXPECT_EQ(runner.RunPaced(10), 0) << "a disabled animator asks for nothing";
    }
}

TEST_F(FramePacing, LayoutTweensAskForTheirFramesPerSecond) {
    struct Case {
        const char* fields;
        int expected;  // frames in 10 s
    };
    const Case cases[] = {
        {R"("_loops": -1, "_yoyo": true)", 300},  // an endless loop: 30 a second
        {R"("_loops": -1, "_framesPerSecond": 60)", 600},
        {R"("_loops": -1, "_framesPerSecond": 10)", 100},
        {R"("_loops": 30)", 600},  // one that ends (in 15 s) gets every frame
    };
    for (const Case& c : cases) {
        Engine::World::Current().Reset();
        Engine::AnimationSystem::Current();  // registers the animation classes
        // The case's fields are spliced in after the trailing comma that follows the duration, so
        // they must not begin with a comma and cannot be empty.
        const std::string text = std::string(R"({"kind": "layout", "root": {"name": "OnAir",
            "components": [{"class": "Engine.TweenAnimation", "fields": {"_property": "opacity",
            "_to": [0.45], "_duration": 0.5, )") +
                                 c.fields + "}}]}}";
        const auto layout =
            Engine::LayoutReader::Read(text, "Prefabs/Test/OnAir.json", Engine::LayoutKind::Layout);
        ASSERT_TRUE(layout) << c.fields;
        SceneObject& plate = Engine::Instantiate(*layout);
        // This second counts toward a tween's length: the one with 30 loops has run 11 of its 15
        // seconds when the measurement ends, so it never stops within it.
        Settle();
        EXPECT_NEAR(runner.RunPaced(10), c.expected, 2) << c.fields;
        plate.SetActive(false);
        Settle();
        EXPECT_EQ(runner.RunPaced(10), 0) << c.fields << ": a stopped tween asks for nothing";
    }
}

TEST_F(FramePacing, AClockLabelGetsOneFramePerChange) {
    auto& label = SceneObject::Create("remaining").AddComponent<ClockLabel>();
    Settle();
    const int changes = label.changes;
    const int frames = runner.RunPaced(10);
    EXPECT_EQ(label.changes - changes, 10);
    // Exactly one frame per change: unlike a routine's resumption, a plain wake brings no extra
    // frame after it.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(label.shown, static_cast<int>(std::floor(Now() + 1e-6)));
}

TEST_F(FramePacing, AWakeForNowAskedDuringAFrameBringsTheNextOne) {
    struct EveryFrame : Engine::Component {
        int updates = 0;
        void OnCreated() override { SetTicks(Engine::Ticks::Update); }
        void Update() override {
            ++updates;
            // The time asked for has already come. The wish must neither be dropped nor repeat the
            // current frame, so one second yields 60 frames with one update each.
            Engine::Scheduler::Current().WakeAt(Engine::Time::Current().AppTime());
        }
    };
    auto& mover = SceneObject::Create("mover").AddComponent<EveryFrame>();
    Settle();
    const int updates = mover.updates;
    EXPECT_EQ(runner.RunPaced(1), 60);
    EXPECT_EQ(mover.updates - updates, 60);
}

TEST_F(FramePacing, SkippingIdleFramesKeepsTheTimesOfTheFramesThatRun) {
    // Plays five waits of 0.25 s in an empty world and returns when each ended and how many frames
    // ran. The coroutine writes into the local vector, so the run of 2 s has to outlast its 1.25
    // s.
    auto resumptions = [this](Engine::HeadlessRunner::Frames frames) {
        Engine::World::Current().Reset();
        std::vector<double> times;
        NewHost().StartRoutine([](std::vector<double>& at) -> Task<> {
            for (int i = 0; i < 5; ++i) {
                co_await Engine::Delay(0.25);
                at.push_back(Engine::Time::Current().AppTime());
            }
        }(times));
        const uint64_t before = Engine::World::Current().FrameCount();
        runner.RunFor(2, frames);
        return std::pair(times, Engine::World::Current().FrameCount() - before);
    };
    const auto [every, everyFrames] = resumptions(Engine::HeadlessRunner::Frames::Every);
    const auto [skipping, skippingFrames] = resumptions(Engine::HeadlessRunner::Frames::SkipIdle);
    ASSERT_EQ(skipping.size(), 5u);
    // Measured from the first resumption, so that the moment at which each of the two runs began
    // plays no part.
    for (size_t i = 0; i < every.size(); ++i)
        EXPECT_NEAR(skipping[i] - skipping[0], every[i] - every[0], 1e-9) << i;
    EXPECT_EQ(everyFrames, 120u);
    // Five resumptions with a following frame each, plus the last, make 11, well below the 120 of
    // the full run.
    EXPECT_LT(skippingFrames, 20u) << "each resumption, the frame after it, and the last";
}

TEST_F(FramePacing, WhatARoutineChangesAtTheEndOfAFrameReachesTheNextFrame) {
    Settle();
    bool changed = false;
    bool seen = false;
    auto& watcher = SceneObject::Create("watcher").AddComponent<Testing::Recorder>(journal);
    // Only an update that comes after the change sets seen; the update of the changing frame has
    // already passed when its end is reached.
    watcher.onHook = [&](const std::string& hook) { seen = seen || (hook == "Update" && changed); };
    Host& host = NewHost();
    Settle();
    host.StartRoutine([](bool& flag) -> Task<> {
        co_await Engine::EndOfFrame{};
        flag = true;
        // Keeps the routine waiting far beyond the 0.1 s played below, so neither its completion
        // nor this timer can be what brings the next frame.
        co_await Engine::Delay(5);
    }(changed));
    runner.RunPaced(0.1);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(seen) << "a frame follows the one whose end changed something";
    watcher.onHook = nullptr;  // the flags go before the watcher hears its teardown
}
