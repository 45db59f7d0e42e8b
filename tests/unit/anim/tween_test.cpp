/*
 * Drives the tween helpers frame by frame on a headless runner and checks values, handle state and
 * completion counts at known times. Each test makes a scene object, starts tweens through
 * Engine::Tweens or a TweenAnimation component, runs a counted number of 0.05 s frames and reads
 * the object back. The first frame after a tween is made leaves it at its start, so a 0.2 s tween
 * ends on the fifth frame, not the fourth. The world and the animation system are reached through
 * Current(), and the fixture empties both before each test.
 */
#include "engine/anim/tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animation_classes.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/object_opacity.h"
#include "engine/anim/tween_animation.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "unit/engine/world_fixture.h"

using Engine::AnimationSystem;
using Engine::Ease;
using Engine::SceneObject;
using Engine::Tween;
using Engine::ObjectOpacity::Get;
namespace Tweens = Engine::Tweens;

namespace {

// Frames of 0.05 s make the arithmetic exact enough to read.
class Tweening : public Testing::WorldTest {
protected:
    // Reset drops objects and Clear drops tweens left by an earlier test, so that a Count() of 0
    // speaks for this test alone. The registration serves the layout test, which names
    // Engine.TweenAnimation as text.
    Tweening() : frames(0.05) {
        Engine::World::Current().Reset();
        AnimationSystem::Current().Tweens().Clear();
        Engine::RegisterAnimationClasses();
    }
    Engine::HeadlessRunner frames;
};

}  // namespace

TEST_F(Tweening, EachPropertyMovesFromItsValueNowToTheTargetAndCompletesOnceOnTime) {
    // prepare sets the value to start from, start makes a 0.2 s tween and read fetches the value
    // it moves. middle is expected 0.1 s in, end at 0.2 s.
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> prepare;
        std::function<Tween(SceneObject&)> start;
        std::function<float(SceneObject&)> read;
        float start_, middle, end;
    };
    const Case cases[] = {
        {"image opacity",
         [](SceneObject& o) {
             auto& image = o.AddComponent<Engine::Image>();
             image.color = image.color->WithAlpha(0);
         },
         [](SceneObject& o) { return Tweens::Opacity(o, 0.6f, 0.2); },
         [](SceneObject& o) { return Get(o); }, 0, 0.3f, 0.6f},
        {"group opacity wins over the image",
         [](SceneObject& o) {
             // With both an Image and a CanvasGroup present either could take the fade; read looks
             // at the group's alpha, which has to be the one that moves.
             o.AddComponent<Engine::Image>();
             o.AddComponent<Engine::CanvasGroup>().alpha = 1;
         },
         [](SceneObject& o) { return Tweens::Opacity(o, 0, 0.2); },
         [](SceneObject& o) { return o.GetComponent<Engine::CanvasGroup>()->alpha; }, 1, 0.5f, 0},
        {"scale",
         [](SceneObject& o) {
             // Halfway from 0.01 to 1 is 0.01 + 0.99 / 2 = 0.505.
             o.Rect().localScale = {0.01f, 0.01f, 1};
         },
         [](SceneObject& o) {
             return Tweens::Scale(o, {1, 1, 1}, 0.2);
         },
         [](SceneObject& o) { return o.Rect().localScale->y; }, 0.01f, 0.505f, 1},
        {"position with cubic ease-out",
         [](SceneObject& o) {
             o.Rect().anchoredPosition = {100, 50};
         },
         [](SceneObject& o) {
             // OutCubic at half time has gone 1 - 0.5^3 = 0.875 of the way, so x is 100 - 200 *
             // 0.875 = -75, where an even pace would give 0.
             return Tweens::Position(o, {-100, 50}, 0.2).SetEase(Ease::OutCubic);
         },
         [](SceneObject& o) { return o.Rect().anchoredPosition->x; }, 100, -75, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::World::Current().Reset();
        SceneObject& object = SceneObject::Create("target");
        c.prepare(object);
        int completions = 0;
        // The callback refers to this iteration's counter, so the tween has to end before the
        // iteration does; the frames below run it out.
        Tween tween = c.start(object).OnComplete([&] { ++completions; });
        frames.RunFrames(1);
        EXPECT_FLOAT_EQ(c.read(object), c.start_) << "the frame that made it does not move it";
        // Two moving frames are 0.1 s of 0.2 s, exactly half.
        frames.RunFrames(2);
        EXPECT_NEAR(c.read(object), c.middle, 1e-4);
        EXPECT_TRUE(tween.IsPlaying());
        // 0.15 s in, one frame short of the end: a completion here would be early.
        frames.RunFrames(1);
        EXPECT_EQ(completions, 0);
        frames.RunFrames(1);
        EXPECT_FLOAT_EQ(c.read(object), c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        // Frames past the end would show a second completion.
        frames.RunFrames(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, PauseHoldsKillStopsWithoutCompletingCompleteJumpsToTheEnd) {
    SceneObject& object = SceneObject::Create("target");
    int completions = 0;
    // 0 to 10 over 1 s, so the value reads as ten times the seconds played.
    Tween tween = Tweens::Value(object, 0, 10, 1, [&](float v) {
                      object.Rect().rotation = v;
                  }).OnComplete([&] { ++completions; });
    frames.RunFrames(3);  // 0.1 s
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(AnimationSystem::Current().IsAnimating())
        << "a paused tween lets the window sleep";
    // 0.5 s pass while paused and the value stays at 1. After Play two frames add 0.1 s and give
    // 2: the paused time is not caught up, and resuming costs no extra start frame.
    frames.RunFrames(10);
    EXPECT_NEAR(object.Rect().rotation, 1, 1e-4);
    tween.Play();
    frames.RunFrames(2);
    EXPECT_NEAR(object.Rect().rotation, 2, 1e-4);

    // Complete acts at once, without a frame: the end value is written, the callback has run and
    // the handle is inactive.
    tween.Complete();
    EXPECT_FLOAT_EQ(object.Rect().rotation, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    Tween killed = Tweens::Value(object, 0, 5, 1, [&](float v) {
                       object.Rect().rotation = v;
                   }).OnComplete([&] { ++completions; });
    frames.RunFrames(5);
    killed.Kill();
    // Compared exactly, since nothing may write the rotation after the kill. The 30 frames are 1.5
    // s, longer than the whole tween.
    const float held = object.Rect().rotation;
    frames.RunFrames(30);
    EXPECT_EQ(object.Rect().rotation, held);
    EXPECT_EQ(completions, 1);
    killed.Complete();
    EXPECT_EQ(completions, 1) << "a killed tween cannot be completed";
}

TEST_F(Tweening, ATweenDiesWithItsTargetAndNeverCompletes) {
    SceneObject& parent = SceneObject::Create("dialog");
    SceneObject& window = SceneObject::Create("window", &parent);
    bool completed = false;
    Tween tween =
        Tweens::Scale(window, {0.01f, 0.01f, 1}, 0.2).OnComplete([&] { completed = true; });
    frames.RunFrames(2);
    // The target is the child, which goes with its parent 0.05 s into a 0.2 s tween. The ten
    // frames that follow would have been enough to complete it.
    parent.Destroy();
    frames.RunFrames(10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    tween.Pause();  // harmless on a dropped tween
    EXPECT_EQ(AnimationSystem::Current().Tweens().Count(), 0u);
}

TEST_F(Tweening, LoopsDelaysAndChainedCompletions) {
    SceneObject& object = SceneObject::Create("target");
    // Yoyo: out in 0.2 s and back in 0.2 s, after a delay of 0.1 s.
    Tween yoyo =
        Tweens::Position(object, {10, 0}, 0.2).SetLoops(2, Engine::LoopType::Yoyo).SetDelay(0.1);
    frames.RunFrames(3);  // 0.1 s in: the delay just ran out
    EXPECT_NEAR(object.Rect().anchoredPosition->x, 0, 1e-4);
    // SetLoops counts legs, so 2 with Yoyo is one trip out and one back. The delay of 0.1 s and
    // two legs of 0.2 s make 0.5 s, ten frames after the start frame: 3 + 4 + 2 + 2 = 11.
    frames.RunFrames(4);
    EXPECT_NEAR(object.Rect().anchoredPosition->x, 10, 1e-4);
    frames.RunFrames(2);
    EXPECT_NEAR(object.Rect().anchoredPosition->x, 5, 1e-4);
    frames.RunFrames(2);
    EXPECT_FLOAT_EQ(object.Rect().anchoredPosition->x, 0);
    EXPECT_FALSE(yoyo.IsActive());

    // A fade in whose completion starts the fade out, as the splash screen does.
    auto& image = object.AddComponent<Engine::Image>();
    image.color = image.color->WithAlpha(0);
    std::vector<std::string> steps;
    Tweens::Opacity(object, 1, 0.1).SetEase(Ease::InCirc).OnComplete([&] {
        steps.push_back("in");
        Tweens::Opacity(object, 0, 0.1).SetEase(Ease::InCirc).OnComplete([&] {
            steps.push_back("out");
        });
    });
    // The fade in ends on the third frame. The fade out is made within that frame, which does not
    // move it, so the opacity still reads 1 and two more frames finish it.
    frames.RunFrames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"in"});
    EXPECT_FLOAT_EQ(Get(object), 1);
    frames.RunFrames(2);
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(steps, (std::vector<std::string>{"in", "out"}));
    EXPECT_FLOAT_EQ(Get(object), 0);
}

TEST_F(Tweening, AForeverLoopKeepsTheWindowAwakeUntilKilledAndAFailingCompletionIsLogged) {
    SceneObject& object = SceneObject::Create("target");
    Tween pulse = Tweens::Scale(object, {1.2f, 1.2f, 1}, 0.5).SetLoops(-1, Engine::LoopType::Yoyo);
    // 200 frames play 9.95 s, nearly twenty legs of 0.5 s; a loop count of -1 never runs out.
    frames.RunFrames(200);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_TRUE(AnimationSystem::Current().IsAnimating());
    pulse.Kill();
    EXPECT_FALSE(AnimationSystem::Current().IsAnimating());

    Engine::LogCapture log;
    bool laterRan = false;
    // Both tweens end on the same frame, the throwing one made first. Its exception must be caught
    // and logged before it can keep the second completion from running.
    Tweens::Value(object, 0, 1, 0.1, [](float) {}).OnComplete([] {
        throw std::runtime_error("boom");
    });
    Tweens::Value(object, 0, 1, 0.1, [](float) {}).OnComplete([&] { laterRan = true; });
    frames.RunFrames(4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(laterRan);
}

TEST_F(Tweening, ALayoutTweenRunsWhileEnabledAndStartsOverFromTheLayoutsValue) {
    const auto layout =
        Engine::LayoutReader::Read(R"({"kind": "layout", "root": {"name": "Gift",
        "rect": {"scale": [1, 1]},
        "components": [{"class": "Engine.TweenAnimation", "fields": {"_property": "scale",
          "_to": [1.2, 1.4], "_duration": 0.2, "_ease": "InOutSine", "_loops": -1, "_yoyo": true}}]}})",
                                   "Prefabs/Test/Gift.json", Engine::LayoutKind::Layout);
    ASSERT_TRUE(layout);
    SceneObject& gift = Engine::Instantiate(*layout);
    auto* pulse = gift.GetComponent<Engine::TweenAnimation>();
    ASSERT_TRUE(pulse);
    // y goes from the layout's 1 to 1.4, and InOutSine is at one half at half time: 1 + 0.4 / 2 =
    // 1.2.
    frames.RunFrames(3);
    EXPECT_NEAR(gift.Rect().localScale->y, 1.2f, 1e-4) << "halfway with an in-out curve";
    frames.RunFrames(2);
    EXPECT_NEAR(gift.Rect().localScale->y, 1.4f, 1e-4);
    frames.RunFrames(4);
    EXPECT_NEAR(gift.Rect().localScale->x, 1, 1e-4) << "and back";
    EXPECT_TRUE(pulse->Running().IsPlaying());

    // Disabled in the middle of a leg, where the scale is away from 1, so that the exact 1 after
    // enabling proves a fresh start from the layout's value.
    frames.RunFrames(2);
    gift.SetActive(false);
    EXPECT_FALSE(pulse->Running().IsActive());
    gift.SetActive(true);
    EXPECT_EQ(gift.Rect().localScale, (Engine::Vector3{1, 1, 1}));

    Engine::LogCapture log;
    // An unknown _property makes the whole read fail, and the log lists the accepted names.
    EXPECT_FALSE(Engine::LayoutReader::Read(
        R"({"kind": "layout", "root": {"name": "Bad", "components": [
          {"class": "Engine.TweenAnimation", "fields": {"_property": "colour"}}]}})",
        "Prefabs/Test/Bad.json", Engine::LayoutKind::Layout));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"opacity\", \"scale\" or \"position\""));
    SceneObject& wrong = SceneObject::Create("Wrong");
    // Switched off first so that SetActive(true) enables the component, rather than the act of
    // adding it.
    wrong.SetActive(false);
    wrong.AddComponent<Engine::TweenAnimation>();  // opacity without a value to go to
    wrong.SetActive(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"_to\" needs one number, not 0 numbers"));
}
