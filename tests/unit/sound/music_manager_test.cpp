// The music player's play rule, restart, fade, intro and stored volume, over a device that
// writes down what it is asked.

#include "sound/music_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/di/container.h"
#include "engine/log/log.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/prefs/preference_store.h"
#include "sound_fixture.h"
#include "unit/audio/ogg_fixture.h"

namespace Testing {
namespace {

using Engine::AudioListener;
using testing::ElementsAre;

// Plays clips through the music player and compares its state with the calls the device wrote
// down, such as "start home loop". The constructor adds the clips before a test calls
// StartPlayers; the test then makes requests, moves the time on with frames and looks at both
// sides. The container belongs to the whole app, so tests that loop over cases clear it and run a
// frame before the next case starts its players.
class Music : public SoundTest {
protected:
    Music() {
        AddClip("BGM/home", 10);
        AddClip("BGM/title", 10);
        AddClip("BGM/intro", 3);
    }
};

TEST_F(Music, ThePlayRuleRestartsNothingThatPlaysAndHonoursTheSwitch) {
    struct Case {
        const char* name;
        bool musicOn;
        const char* second;
        bool secondLoop;
        const char* playing;  // the track that plays in the end
        bool loop;
        double time;  // its position, 1 s after the first request
        std::vector<std::string> device;
    };
    const Case cases[] = {
        {"the same track with the same flag",
         true,
         "home",
         true,
         "home",
         true,
         1.0,
         {"start home loop"}},
        // The voice goes on from where it is, now without looping.
        {"the same track with another flag",
         true,
         "home",
         false,
         "home",
         false,
         1.0,
         {"start home loop", "start home once at 100cs"}},
        {"another track",
         true,
         "title",
         true,
         "title",
         true,
         0.0,
         {"start home loop", "stop", "start title loop"}},
        {"music off", false, "title", true, "", false, 0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlayers();
        SetMusic(c.musicOn);
        // Drops whatever was written down so far, so the list holds only what the two requests
        // cause.
        device.clear();
        music->Play("home", true);
        frames.RunFor(1.0);
        // Comes 1 s into the first track: a position of 1.0 means that the voice went on, 0.0 that
        // the new track began at its start. The "100cs" in the device's line is the same second in
        // hundredths.
        music->Play(c.second, c.secondLoop);
        EXPECT_EQ(device, c.device);
        const auto* source = music->Owner().GetComponent<Engine::AudioSource>();
        EXPECT_EQ(source->IsPlaying() ? source->ClipName() : "", c.playing);
        EXPECT_EQ(source->Loop(), c.loop);
        EXPECT_NEAR(source->Time(), c.time, 1e-6);
        Engine::Container::App().Clear();
        frames.RunFrames(1);
    }
}

TEST_F(Music, ResumeRestartsTheTrackAlsoWithMusicOffAndPauseHoldsIt) {
    StartPlayers();
    music->Play("home", true);
    frames.RunFor(2.0);
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    SetMusic(false);
    // Resume does not ask the switch, and it starts the track over: the position is 0 and not the
    // 2 s reached before the pause.
    music->Resume();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Owner().GetComponent<Engine::AudioSource>()->Time(), 0);
}

TEST_F(Music, AMissingTrackLogsThePartsLineAndLeavesTheMusicAlone) {
    StartPlayers();
    music->Play("home", true);
    // Emptied here, so that an empty list at the end proves that the failed requests never reached
    // the device.
    device.clear();
    Engine::LogCapture log;
    music->Play("nothing", true);
    music->PlayWithExp("nothing", true);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines()) {
        if (line.level == Engine::LogLevel::Error && line.text.starts_with("not found"))
            errors.push_back(line.text);
    }
    // Play names the clip with ".mp3" added in its message, PlayWithExp just as it was given.
    EXPECT_THAT(errors, ElementsAre("not found audio clip \"nothing.mp3\"",
                                    "not found audio clip \"nothing\""));
    EXPECT_TRUE(device.empty());
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Music, ADamagedTrackIsLoggedAndPlaysNothing) {
    std::string bytes = OggVorbis(5);
    // Without its last 20 bytes the clip is found but cannot be read. That logs two errors, the
    // failed read and then the same "not found" line as for a missing track.
    bytes.resize(bytes.size() - 20);
    std::filesystem::create_directories(assets.Path() / "BGM");
    std::ofstream(assets.Path() / "BGM/broken.ogg", std::ios::binary) << bytes;
    StartPlayers();
    Engine::LogCapture log;
    music->Play("broken", true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot read audio clip"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not found audio clip \"broken.mp3\""));
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Music, AnIntroOfOneSecondGivesWayToTheLoopAfterOnePointOne) {
    StartPlayers();
    music->PlayWithIntro("intro", 1.0f, "home", true);
    EXPECT_THAT(device, ElementsAre("start intro once"));
    // 1.05 s is past the intro's second but short of the change at 1.1 s; the next 0.1 s leads to
    // 1.15 s, past it.
    frames.RunFor(1.05);
    EXPECT_THAT(device, ElementsAre("start intro once"));
    frames.RunFor(0.1);
    EXPECT_THAT(device, ElementsAre("start intro once", "stop", "start home loop"));
}

TEST_F(Music, AFadeOutStopsTheMusicRestoresTheVolumeAndCallsBackOnce) {
    StartPlayers();
    AudioListener::SetVolume(0.6f);
    music->Play("home", true);
    int finished = 0;
    music->FadeOut(1.0f, [&] { ++finished; });
    // The volume is now about half of 0.6. A straight line over the full second would still be at
    // 0.42, outside the tolerance, and the fade is already over at 0.8 s.
    frames.RunFor(0.3);
    EXPECT_NEAR(AudioListener::Volume(), 0.3f, 0.06f);
    EXPECT_TRUE(music->IsPlaying());
    frames.RunFor(0.5);
    EXPECT_FALSE(music->IsPlaying());
    // The fade turns down the listener's volume, which other sounds share, so it has to be put
    // back once the music has stopped.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(music->IsFadingOut());

    // Another track during a fade cancels it without the callback.
    music->FadeOut(1.0f, [&] { ++finished; });
    frames.RunFor(0.2);
    music->Play("title", true);
    EXPECT_FALSE(music->IsFadingOut());
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.6f);
    // Runs well past the end of the cancelled fade, which must neither call back nor stop the new
    // track.
    frames.RunFor(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Music, TheStoredVolumeIsKeptWithinZeroAndOne) {
    // NaN compares false with both limits, so clamping alone would let it through. It has to end
    // as the default of 1, with a warning.
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(Engine::PreferenceStore&)> store;
        float volume;
        bool warned;
    };
    const Case cases[] = {
        {"absent", [](auto&) {}, 1, false},
        {"in range", [](auto& s) { s.SetFloat("Audio.Volume", 0.25f); }, 0.25f, false},
        {"negative", [](auto& s) { s.SetFloat("Audio.Volume", -0.5f); }, 0, true},
        {"above 1", [](auto& s) { s.SetFloat("Audio.Volume", 1.5f); }, 1, true},
        {"a number as text", [](auto& s) { s.SetString("Audio.Volume", "0.5"); }, 0.5f, true},
        {"text", [](auto& s) { s.SetString("Audio.Volume", "loud"); }, 1, true},
        {"not a number", [](auto& s) { s.SetFloat("Audio.Volume", NaN); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& store = Engine::Preferences::Current();
        // The store outlives the single case, so the value of the one before has to go first.
        store.DeleteKey("Audio.Volume");
        c.store(store);
        // The capture has to begin before the players start, because that is when the volume is
        // read and the warning logged.
        Engine::LogCapture log;
        StartPlayers();
        EXPECT_FLOAT_EQ(AudioListener::Volume(), c.volume);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Audio.Volume"), c.warned);
        Engine::Container::App().Clear();
        frames.RunFrames(1);
    }
}

TEST_F(Music, TheAppInTheBackgroundPausesTheMusicWhereItIs) {
    StartPlayers();
    music->Play("home", true);
    frames.RunFor(1.0);
    Engine::Platform::AppLifecycle::PauseChanged().Emit(true);
    EXPECT_FALSE(music->IsPlaying());
    // The time in the background does not count: the position is still 1.0 s afterwards. The
    // device gets a "resume" and no second start, unlike with the player's own Resume, which
    // starts the track over.
    frames.RunFor(5.0);
    Engine::Platform::AppLifecycle::PauseChanged().Emit(false);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Owner().GetComponent<Engine::AudioSource>()->Time(), 1.0, 1e-6);
    EXPECT_THAT(device, ElementsAre("start home loop", "pause", "resume"));
}

}  // namespace
}  // namespace Testing
