// The effect player's sources, delays and trimming, and the attacher's modes and switch, over a
// device that writes down what it is asked.

#include "sound/sound_fx_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "sound/music_attacher.h"
#include "sound/sound_fx_attacher.h"
#include "sound_fixture.h"

namespace Testing {
namespace {

using Kiln::Sound::SoundFxAttacher;
using testing::ElementsAre;

// Clip lengths are picked against the 0.05 s frame: "tap" lasts two frames, "back" three and
// "gift" forty, so a test can step to a moment when one has ended and another still sounds.
class Effects : public SoundTest {
protected:
    Effects() {
        AddClip("SoundFx/tap", 0.1);
        AddClip("SoundFx/back", 0.15);
        AddClip("SoundFx/gift", 2.0);
        AddClip("BGM/home", 10);
        StartPlayers();
    }
    // A source marked for destruction may still be listed among the components, so it is left out;
    // each remaining one adds 1.
    size_t SourceCount() {
        size_t count = 0;
        for (auto* source : fx->Owner().GetComponents<Engine::AudioSource>())
            count += !source->IsDestroying();
        return count;
    }
};

TEST_F(Effects, DifferentEffectsOverlapAndTheSameOneRestartsOnItsOwnSource) {
    auto tap = fx->Play("tap");
    auto gift = fx->Play("gift");
    frames.RunFor(0.05);
    EXPECT_TRUE(tap->IsPlaying());
    EXPECT_TRUE(gift->IsPlaying());
    // Brings "gift" to about 0.55 s of its 2 s, so the time of 0 checked below can only come from
    // a restart.
    frames.RunFor(0.5);
    auto again = fx->Play("gift");
    // The same source is handed out again, which is why the older handle `gift` can be used to see
    // the restart and two sources remain, not three.
    EXPECT_EQ(again.Get(), gift.Get());
    EXPECT_EQ(gift->Time(), 0);
    EXPECT_EQ(fx->Audios().size(), 2u);
    // Not necessarily: what sounds goes on.
    frames.RunFor(0.5);
    // With false as second argument a sounding effect is left alone: its time stays near the 0.5 s
    // just run instead of dropping to 0. The bound of 0.4 leaves room for frame steps.
    fx->Play("gift", false);
    EXPECT_GT(gift->Time(), 0.4);
}

// Each tap counts its own 0.5 s: taps at 0 and 0.2 s start the effect at 0.5 and 0.7 s. The second
// tap neither cancels nor postpones the first, and the second start restarts the effect without a
// "stop" in the journal.
TEST_F(Effects, TwoTapsWithinADelayEachStartTheEffectAfterTheDelay) {
    auto& node = Instantiate(R"([{"class": "Engine.UI.Button"},
        {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "gift", "_interval": 0.5,
         "_isButton": true}}])");
    auto* button = node.GetComponent<Engine::Button>();
    button->onClick.Invoke();
    frames.RunFor(0.2);
    button->onClick.Invoke();
    EXPECT_TRUE(device.empty());
    frames.RunFor(0.3);
    EXPECT_THAT(device, ElementsAre("start gift once"));
    frames.RunFor(0.2);
    EXPECT_THAT(device, ElementsAre("start gift once", "start gift once"));
    EXPECT_TRUE(node.GetComponent<SoundFxAttacher>()->IsPlaying());
}

TEST_F(Effects, TheTwentySecondEffectFirstRemovesEverySilentSource) {
    // Only fx1 is long, at 10 s; the others last 0.1 s and are silent when fx22 is asked for.
    for (int i = 1; i <= 22; ++i)
        AddClip("SoundFx/fx" + std::to_string(i), i == 1 ? 10 : 0.1);
    for (int i = 1; i <= 21; ++i)
        fx->Play("fx" + std::to_string(i));
    frames.RunFor(0.5);
    // Ending does not remove a source by itself: 20 of these 21 are silent by now and still held.
    // The next new effect clears those 20, leaving fx1 and fx22.
    EXPECT_EQ(fx->Audios().size(), 21u);
    fx->Play("fx22");
    // Gives the removed sources a frame to go before they are counted.
    frames.RunFrames(1);
    EXPECT_EQ(fx->Audios().size(), 2u) << "the one still sounding and the new one";
    EXPECT_EQ(SourceCount(), 2u);
}

TEST_F(Effects, StopLetsTheSoundingEffectFinishAndRemovesTheRest) {
    fx->Play("tap");
    auto gift = fx->Play("gift");
    // At 0.5 s "tap" has ended and "gift" has 1.5 s left, so Stop finds one silent source to
    // remove and one to spare. The 2 s run further down takes "gift" past its end.
    frames.RunFor(0.5);
    fx->Stop();
    EXPECT_TRUE(gift->IsPlaying());
    EXPECT_EQ(fx->Audios().size(), 1u);
    frames.RunFor(2.0);
    EXPECT_FALSE(gift->IsPlaying());
}

// The music waits for a jingle: OnFinished starts it.
constexpr const char* JingleThenMusic = R"([
    {"class": "Kiln.Sound.MusicAttacher", "fields": {"_name": "home", "_isPlayAwake": false}},
    {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "FX",
     "OnFinished": [{"target": ".", "handler": "Play", "component": "Kiln.Sound.MusicAttacher"}]}}])";

TEST_F(Effects, AMissingEffectLogsThePartsLineAndFiresOnFinishedAtOnce) {
    std::string layout = JingleThenMusic;
    // The search is case-sensitive, so it skips "_fxName" and "SoundFxAttacher" and hits the
    // placeholder value. A layout with an earlier "FX" would be changed in the wrong place.
    layout.replace(layout.find("FX"), 2, "nothing");
    auto& node = Instantiate(layout);
    Engine::LogCapture log;
    node.GetComponent<SoundFxAttacher>()->Play();
    EXPECT_EQ(log.Count("not found audio clip \"nothing.mp3\""), 1u);
    // No frame has run since Play, so the music was started from within that call. A missing
    // jingle therefore cannot keep the music waiting.
    EXPECT_THAT(device, ElementsAre("start home loop"));
    EXPECT_FALSE(fx->Play("nothing"));
}

TEST_F(Effects, TheAttacherSoundsInEachModeOnlyWithTheSwitchOn) {
    struct Case {
        const char* name;
        const char* fields;
        std::function<void(Engine::SceneObject&)> act;
        bool soundOn;
        bool sounds;
    };
    const auto click = [](Engine::SceneObject& node) {
        node.GetComponent<Engine::Button>()->onClick.Invoke();
    };
    const auto toggleTo = [](bool on) {
        // `on` is captured by value because the returned function outlives this call; a reference
        // would dangle by the time the case runs.
        return [on](Engine::SceneObject& node) {
            auto* toggle = node.GetComponent<Engine::Toggle>();
            toggle->isOn = on;
            toggle->onValueChanged.Invoke();
        };
    };
    // Switching off first is needed, as an active node has to be disabled before it can be enabled
    // anew.
    const auto reenable = [](Engine::SceneObject& node) {
        node.SetActive(false);
        node.SetActive(true);
    };
    // `fields` is spliced in behind "_fxName", and what it doesn't set keeps the attacher's
    // default. By default switching a toggle off is silent; "_isNotToggleGroup" makes it sound
    // too.
    const Case cases[] = {
        {"button", R"("_isButton": true)", click, true, true},
        {"button, sound off", R"("_isButton": true)", click, false, false},
        {"button not asked for", R"("_isButton": false)", click, true, false},
        {"toggle on", R"("_isToggle": true)", toggleTo(true), true, true},
        {"toggle off", R"("_isToggle": true)", toggleTo(false), true, false},
        {"toggle off, not a group", R"("_isToggle": true, "_isNotToggleGroup": true)",
         toggleTo(false), true, true},
        {"toggle set up silently", R"("_isToggle": true, "_initializeToggleSilently": true)",
         toggleTo(true), true, false},
        {"on enable", R"("_isPlayEnable": true)", reenable, true, true},
        {"on enable, sound off", R"("_isPlayEnable": true)", reenable, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSoundFx(c.soundOn);
        // Every node has both a button and a toggle, so the attacher's fields alone decide which
        // event makes a sound. That is what "button not asked for" relies on.
        auto& node = Instantiate(std::string(R"([{"class": "Engine.UI.Button"},
            {"class": "Engine.UI.Toggle"},
            {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "tap", )") +
                                 c.fields + "}}]");
        // Creating the node may already sound, as enabling does in one mode, so the journal is
        // emptied to leave just what the act causes.
        device.clear();
        c.act(node);
        EXPECT_EQ(!device.empty(), c.sounds);
        node.Destroy();
        // Runs well past the 0.1 s of "tap", so that the next case starts in silence.
        frames.RunFor(0.5);
    }
    // The switch is the caller's business: a direct call sounds with it off.
    SetSoundFx(false);
    device.clear();
    fx->Play("back");
    EXPECT_THAT(device, ElementsAre("start back once"));
}

// The settings screen flips the stored switches while a screen is up; its attachers, created
// with the switches on, follow at their next sound without being made again.
TEST_F(Effects, SwitchesFlippedDuringPlayGovernTheAttachersOfTheScreenThatIsUp) {
    auto& screen = Instantiate(R"([{"class": "Engine.UI.Button"},
        {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "tap", "_isButton": true}},
        {"class": "Kiln.Sound.MusicAttacher", "fields": {"_name": "home"}}])");
    // What the tap starts; the removal of silent sources stops voices that have ended.
    const auto tap = [&] {
        device.clear();
        screen.GetComponent<Engine::Button>()->onClick.Invoke();
        frames.RunFor(0.2);
        std::erase(device, "stop");
        return device;
    };
    EXPECT_THAT(tap(), ElementsAre("start tap once"));

    SetSoundFx(false);
    fx->Stop();
    EXPECT_THAT(tap(), ElementsAre());
    SetSoundFx(true);
    EXPECT_THAT(tap(), ElementsAre("start tap once"));

    SetMusic(false);
    music->Stop();
    // Drops the entry that stopping the music may have written; from here the journal must stay
    // empty.
    device.clear();
    screen.GetComponent<Kiln::Sound::MusicAttacher>()->Play();
    // Unlike JingleThenMusic, this layout leaves "_isPlayAwake" at its default, so a new screen's
    // own start is put to the test as well as the direct Play on the old one.
    auto& nextScreen =
        Instantiate(R"([{"class": "Kiln.Sound.MusicAttacher", "fields": {"_name": "home"}}])");
    frames.RunFor(0.2);
    EXPECT_THAT(device, ElementsAre());
    EXPECT_FALSE(music->IsPlaying());

    SetMusic(true);
    // This attacher was created with the switch off and still plays, so the switch is read at each
    // Play and not kept from creation.
    nextScreen.GetComponent<Kiln::Sound::MusicAttacher>()->Play();
    EXPECT_THAT(device, ElementsAre("start home loop"));
}

TEST_F(Effects, OnFinishedIsCalledOnceTheEffectHasEnded) {
    std::string layout = JingleThenMusic;
    layout.replace(layout.find("FX"), 2, "back");
    auto& node = Instantiate(layout);
    int finished = 0;
    // Added beside the handler from the layout; both must run when the effect ends, the counter
    // and the start of the music.
    node.GetComponent<SoundFxAttacher>()->OnFinished.AddListener([&] { ++finished; });
    node.GetComponent<SoundFxAttacher>()->Play();
    // "back" lasts 0.15 s: at 0.1 s it still sounds, at 0.3 s it has ended. The further second
    // shows that the event isn't repeated.
    frames.RunFor(0.1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(music->IsPlaying());
    frames.RunFor(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(music->IsPlaying());
    frames.RunFor(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(Effects, FortyTapsASecondForAMinuteKeepOneSourcePerEffect) {
    auto& node = Instantiate(R"([{"class": "Engine.UI.Button"},
        {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "tap", "_isButton": true}}])");
    auto* button = node.GetComponent<Engine::Button>();
    // Clicks come 0.025 s apart, half a frame, while "tap" lasts 0.1 s, so the effect is usually
    // still sounding when asked for again. Over 2400 clicks a source or routine left behind by
    // each would pile up.
    for (int tap = 0; tap < 40 * 60; ++tap) {
        button->onClick.Invoke();
        frames.RunFor(0.025);
        ASSERT_LE(SourceCount(), 1u);
    }
    EXPECT_EQ(fx->Audios().size(), 1u);
    EXPECT_EQ(fx->RunningRoutineCount(), 0u) << "the start routines end as they go";
}

TEST_F(Effects, TheAppInTheBackgroundPausesWhatSoundsAndOnlyThat) {
    auto tap = fx->Play("tap");
    auto gift = fx->Play("gift");
    frames.RunFor(0.5);  // the tap has ended
    // Clears the two starts and whatever the end of "tap" wrote, so a single "pause" and "resume"
    // prove that the ended effect was not touched.
    device.clear();
    Engine::Platform::AppLifecycle::PauseChanged().Emit(true);
    EXPECT_FALSE(gift->IsPlaying());
    Engine::Platform::AppLifecycle::PauseChanged().Emit(false);
    EXPECT_TRUE(gift->IsPlaying());
    EXPECT_FALSE(tap->IsPlaying());
    EXPECT_THAT(device, ElementsAre("pause", "resume"));
}

}  // namespace
}  // namespace Testing
