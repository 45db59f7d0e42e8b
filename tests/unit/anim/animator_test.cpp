/*
 * Steps an animator through scene objects frame by frame and checks what its states do to opacity,
 * scale, position and the active flag. MakeEffect builds an inactive object with two children and
 * gives its animator states from JSON; activating the object starts the default state, and
 * frames.RunFrames moves time on by 0.125 s a frame. The frame a state starts in adds no time, so
 * n frames after a start show (n - 1) x 0.125 s, which the expected numbers count on. The last
 * test brings the states in through a layout instead, and also feeds the reader states it must
 * refuse.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation_classes.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/object_opacity.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "unit/engine/world_fixture.h"

using Engine::Animator;
using Engine::AnimatorLayer;
using Engine::SceneObject;

namespace {

// The start effect of a studio: a light that fades in and grows, a badge that appears halfway,
// then an idle loop.
const char* const effectLayers = R"([{
  "name": "Base Layer",
  "states": [
    {"name": "StartBroadcastAnimation", "length": 1.0, "tracks": [
      {"path": "Light", "property": "opacity", "keys": [[0, 0], [0.5, 1]]},
      {"path": "Light", "property": "scale", "keys": [[0, 0.5], [1.0, [2, 1]]]},
      {"path": "Badge", "property": "active", "keys": [[0, false], [0.5, true]]},
      {"path": "Badge", "property": "position", "keys": [[0, [0, -100], "OutCubic"], [1.0, [0, 0]]]}
    ]},
    {"name": "Idle", "loop": true, "tracks": [
      {"path": "Light", "property": "opacity", "keys": [[0, 1], [0.25, 0.5], [0.5, 1]]}
    ]}
  ]
}])";

// Holds the waiting routine on an object apart from the effect, so that destroying the effect
// tests the loss of the animator and not the loss of the routine's own owner.
class Waiting final : public Engine::Component {};

// Takes the animator and the state name by value, because the parameters live on in the suspended
// routine after the call has returned. The flag is a reference, so the caller's variable has to
// outlast the routine.
Engine::Task<> WaitFor(Engine::Weak<Animator> animator, std::string state, bool& finished) {
    co_await Engine::UntilPlayedThrough(std::move(animator), std::move(state));
    finished = true;
}

class Animating : public Testing::WorldTest {
protected:
    // 0.125 is exact in binary, so eight frames add up to 1 s without rounding and a check for
    // reaching 1 does not slip by a frame.
    Animating() : frames(0.125) {
        Engine::World::Current().Reset();
        Engine::RegisterAnimationClasses();
    }

    // An inactive effect object with its animator, as layouts bring it.
    Animator& MakeEffect(const char* layers, const std::string& extraState = "") {
        effect = &SceneObject::Create("StartEffect");
        // Switched off before the animator is added and given its states, so that nothing plays
        // until a test activates the object and time counts from there.
        effect->SetActive(false);
        light = &SceneObject::Create("Light", effect);
        light->AddComponent<Engine::Image>();
        badge = &SceneObject::Create("Badge", effect);
        auto json = nlohmann::json::parse(layers);
        // The extra state goes to the end of the first layer, so the first state listed stays the
        // one that activation plays.
        if (!extraState.empty())
            json[0]["states"].push_back(nlohmann::json::parse(extraState));
        Animator& animator = effect->AddComponent<Animator>();
        animator.SetLayers(json.get<std::vector<AnimatorLayer>>());
        return animator;
    }

    float NormalizedTime(const Animator& animator) const {
        return animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }

    Engine::HeadlessRunner frames;
    SceneObject* effect = nullptr;
    SceneObject* light = nullptr;
    SceneObject* badge = nullptr;
};

}  // namespace

TEST_F(Animating, ActivationPlaysTheDefaultStateOnceAndReportsItsNormalizedTime) {
    Animator& animator = MakeEffect(effectLayers);
    frames.RunFrames(3);
    effect->SetActive(true);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Base Layer.StartBroadcastAnimation"));
    EXPECT_TRUE(info.IsName("StartBroadcastAnimation"));
    EXPECT_FALSE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.normalizedTime, 0);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(*light), 0) << "the first frame shows at once";
    EXPECT_FALSE(badge->ActiveSelf());

    frames.RunFrames(1);  // the frame it was activated in
    EXPECT_EQ(NormalizedTime(animator), 0);
    // Two frames are 0.25 s of the 1 s state. Opacity is halfway to its key at 0.5 s. Scale is a
    // quarter of the way to its key at 1 s: x is 0.5 + 1.5 x 0.25 = 0.875 and y is 0.5 + 0.5 x
    // 0.25 = 0.625, the single 0.5 of the first key standing for both axes.
    frames.RunFrames(2);
    EXPECT_FLOAT_EQ(NormalizedTime(animator), 0.25f);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(*light), 0.5f);
    EXPECT_FLOAT_EQ(light->Rect().localScale->x, 0.875f);
    EXPECT_FLOAT_EQ(light->Rect().localScale->y, 0.625f);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_NEAR(badge->Rect().anchoredPosition->y, -100 * 0.421875f, 1e-3);  // (1 - 0.25)³
    frames.RunFrames(2);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(animator.IsAnimating());
    frames.RunFrames(4);
    // The copy taken at activation does not follow the animator, so it is fetched again.
    info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Base Layer.StartBroadcastAnimation"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    EXPECT_FLOAT_EQ(light->Rect().localScale->x, 2);
    EXPECT_EQ(badge->Rect().anchoredPosition, (Engine::Vector2{0, 0}));
    EXPECT_FALSE(animator.IsAnimating()) << "a played-through state holds its last frame";
    EXPECT_FALSE(Engine::AnimationSystem::Current().IsAnimating());
    // Eight frames add another 1 s, and 2 s over a length of 1 s gives 2, though the picture
    // stands still.
    frames.RunFrames(8);
    EXPECT_FLOAT_EQ(NormalizedTime(animator), 2) << "normalized time goes on counting";

    // Deactivating and activating again starts over, as the tap effect relies on.
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(NormalizedTime(animator), 0);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(Animating, AWaitForAStateEndsInTheFrameAfterItHasPlayedThrough) {
    enum class Target { Playing, None, Gone };
    struct Case {
        const char* what;
        Target target;
        const char* state;
        bool finishes;
    };
    const Case cases[] = {
        {"the state playing", Target::Playing, "Base Layer.StartBroadcastAnimation", true},
        {"a state that is not playing", Target::Playing, "Base Layer.Idle", false},
        {"no animator", Target::None, "Base Layer.StartBroadcastAnimation", true},
        {"an animator gone while waiting", Target::Gone, "Base Layer.StartBroadcastAnimation",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& animator = MakeEffect(effectLayers);
        effect->SetActive(true);
        bool finished = false;
        SceneObject& waiting = SceneObject::Create("Waiting");
        waiting.AddComponent<Waiting>().StartRoutine(
            WaitFor(c.target == Target::None ? nullptr : &animator, c.state, finished));
        if (c.target == Target::Gone)
            effect->Destroy();
        // 8 frames of 0.125 s play the 1 s state, after the frame it was activated in.
        int frame = 0;
        int playedThrough = -1;
        for (; frame < 20 && !finished; ++frame) {
            frames.RunFrames(1);
            // The target is tested first, so that the animator is not read in the case where it
            // has been destroyed with its object.
            if (c.target == Target::Playing && playedThrough < 0 && NormalizedTime(animator) >= 1)
                playedThrough = frame;
        }
        EXPECT_EQ(finished, c.finishes);
        if (c.finishes && c.target == Target::Playing) {
            EXPECT_EQ(playedThrough, 8);
            // Frame 0 is the activation frame, so frame 8 brings the time to 8 x 0.125 = 1 s. The
            // routine resumes in frame 9, and the loop's last ++frame leaves 10, which is 8 + 2.
            EXPECT_EQ(frame, playedThrough + 2) << "resumed in the frame after it reached its end";
        } else if (c.finishes) {
            // A destroyed object goes at the end of the frame.
            EXPECT_LE(frame, 2);
        }
        // In the case that does not finish, the routine is still suspended and refers to the flag
        // above. Destroying its object and running one more frame removes it before that variable
        // goes out of scope, and clears the scene for the next case.
        waiting.Destroy();
        if (c.target != Target::Gone)
            effect->Destroy();
        frames.RunFrames(1);
    }
}

TEST_F(Animating, LoopingStatesWrapAndFollowingStatesTakeOverWithTheRemainingTime) {
    Animator& animator =
        MakeEffect(effectLayers, R"({"name": "Flash", "length": 0.25, "next": "Idle"})");
    effect->SetActive(true);
    frames.RunFrames(1);
    EXPECT_TRUE(animator.Play("Base Layer.Idle"));
    frames.RunFrames(3);  // 0.25 s of 0.5 into the loop
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(*light), 0.5f);
    // Four more frames make 0.75 s in Idle. It gives no length, so its last key at 0.5 s sets one:
    // 0.75 / 0.5 = 1.5, and the wrapped time of 0.25 s shows opacity 0.5 again.
    frames.RunFrames(4);
    const auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(*light), 0.5f);
    EXPECT_TRUE(animator.IsAnimating());

    EXPECT_TRUE(animator.Play("Flash"));
    frames.RunFrames(4);  // the frame of the switch, then 0.375 s: Flash and 0.125 s of Idle
    // The 0.125 s left over from Flash are a quarter of Idle's 0.5 s; a start from zero would lose
    // them.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(NormalizedTime(animator), 0.25f);

    // One frame at double speed is 0.25 s, half of Idle, so 0.25 becomes 0.75.
    animator.SetSpeed(2);
    frames.RunFrames(1);
    EXPECT_FLOAT_EQ(NormalizedTime(animator), 0.75f);
}

TEST_F(Animating, MistakesAreLoggedAndLeaveTheRestPlaying) {
    Engine::LogCapture log;
    Animator& animator = MakeEffect(R"([{"states": [{"name": "Show", "length": 0.5, "tracks": [
        {"path": "Missing/Child", "property": "scale", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Light", "property": "opacity", "keys": [[0, 0], [0.5, 1]]}]}]}])");
    effect->SetActive(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Missing/Child\", which is not there"));
    // The activation frame and four more reach 0.5 s, the last key of the Light track, which plays
    // although the track before it has no target.
    frames.RunFrames(5);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(*light), 1);

    EXPECT_FALSE(animator.Play("Base Layer.Nothing"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no state \"Base Layer.Nothing\""));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Show"));
    // Layers count from 0 and there is one here; asking for another logs an error and gives an
    // empty state.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(3).fullName, "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no layer 3"));
}

TEST_F(Animating, ALayoutCarriesTheStatesAndBadStatesFailTheLayoutWithTheirPlace) {
    const std::string layout = R"({"kind": "layout", "root": {"name": "Effect", "components": [
        {"class": "Engine.Animator", "fields": {"_speed": 0.5, "_layers": )" +
                               std::string(effectLayers) + R"(}}],
        "children": [{"name": "Light"}, {"name": "Badge"}]}})";
    const auto read =
        Engine::LayoutReader::Read(layout, "Prefabs/Test/Effect.json", Engine::LayoutKind::Layout);
    ASSERT_TRUE(read);
    SceneObject& root = Engine::Instantiate(*read);
    Animator* animator = root.GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->LayerCount(), 1u);
    // The instantiated root plays without a SetActive call. Two counted frames are 0.25 s, and the
    // speed of 0.5 makes that 0.125 s of the 1 s state.
    frames.RunFrames(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);

    struct Case {
        const char* layers;
        const char* complaint;
    };
    // Each complaint is a part of the message that its states must bring. A misspelt key such as
    // "lenght" is refused and not skipped, since the state would otherwise play with another
    // length than its author wrote.
    const Case cases[] = {
        {R"([{"states": []}])", "has no states"},
        {R"([{"states": [{"name": "A"}, {"name": "A"}]}])", "two states named \"A\""},
        {R"([{"states": [{"name": "A", "next": "B"}]}])", "unknown state \"B\""},
        {R"([{"default": "B", "states": [{"name": "A"}]}])", "starts in unknown state \"B\""},
        {R"([{"states": [{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]}])",
         "\"opacity\", \"scale\", \"position\" or \"active\""},
        {R"([{"states": [{"name": "A", "tracks": [{"property": "opacity", "keys": []}]}]}])",
         "at least one key"},
        {R"([{"states": [{"name": "A", "tracks": [{"property": "active", "keys": [[0, 1]]}]}]}])",
         "expected true or false"},
        {R"([{"states": [{"name": "A", "tracks": [{"property": "opacity", "keys": [[1, 1], [0, 0]]}]}]}])",
         "out of time order"},
        {R"([{"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [[0, 1, "Wobbly"]]}]}]}])",
         "easing curve"},
        {R"([{"states": [{"name": "A", "lenght": 1}]}])", "unknown key \"lenght\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layers);
        // A new capture for each case, so that a message from the case before cannot satisfy the
        // checks.
        Engine::LogCapture log;
        const std::string bad = R"({"kind": "layout", "root": {"name": "Effect", "components": [
            {"class": "Engine.Animator", "fields": {"_layers": )" +
                                std::string(c.layers) + "}}]}}";
        EXPECT_FALSE(
            Engine::LayoutReader::Read(bad, "Prefabs/Test/Bad.json", Engine::LayoutKind::Layout));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Prefabs/Test/Bad.json"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.complaint));
    }
}
