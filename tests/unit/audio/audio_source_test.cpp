/*
 * Drives audio sources on a virtual clock and checks their state and position without playing
 * sound. The sources keep their own time, so most tests run with no device at all. Two tests
 * install a RecordingDevice, whose journal shows which calls reach the device and in what order.
 * The world, the output and the global volume outlive a test, so the fixture resets them before
 * each one.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/log/log.h"
#include "ogg_fixture.h"
#include "unit/engine/world_fixture.h"

using Engine::AudioClip;
using Engine::AudioListener;
using Engine::AudioSource;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// Writes down what the model asks of the device.
class RecordingDevice final : public Engine::AudioDevice {
public:
    // AudioOutput takes over the device, so the journal belongs to the test, which can read it
    // afterwards.
    explicit RecordingDevice(std::vector<std::string>& journal) : _journal(journal) {}
    // The offset is written in hundredths of a second, rounded by adding 0.5 before the cut to
    // int: 1.5 s becomes "150cs". Voice ids are not recorded, so the journal shows the order of
    // calls but not which voice they were for.
    void Start(Engine::VoiceId, const AudioClip& clip, bool loop, double offset) override {
        _journal.push_back("start " + clip.Name() + (loop ? " loop" : " once") + " at " +
                           std::to_string(int(offset * 100 + 0.5)) + "cs");
    }
    void Stop(Engine::VoiceId) override { _journal.push_back("stop"); }
    void Pause(Engine::VoiceId) override { _journal.push_back("pause"); }
    void Resume(Engine::VoiceId) override { _journal.push_back("resume"); }
    void Release(Engine::VoiceId) override { _journal.push_back("release"); }
    void SetVolume(float volume) override {
        // Without the added 0.5, a float just below its decimal value would be cut to the number
        // beneath it.
        _journal.push_back("volume " + std::to_string(int(volume * 100 + 0.5)));
    }

private:
    std::vector<std::string>& _journal;
};

// The clip takes its name from the path, so "home" is stored as BGM/home.ogg and comes back as
// "home".
AudioClip Clip(const std::string& name, double seconds) {
    return *AudioClip::FromOggVorbis(Testing::OggVorbis(seconds), "BGM/" + name + ".ogg");
}

// Frames of 0.25 s on the virtual clock, and no sound.
class Sources : public Testing::WorldTest {
protected:
    // A device or a volume left by an earlier test would change what the next one sees, so both
    // are set back here.
    Sources() : frames(0.25) {
        Engine::World::Current().Reset();
        Engine::AudioOutput::Install(nullptr);
        AudioListener::SetVolume(1);
    }
    ~Sources() override { Engine::AudioOutput::Install(nullptr); }

    AudioSource& MakeSource(const std::string& object = "Music") {
        return SceneObject::Create(object).AddComponent<AudioSource>();
    }

    Engine::HeadlessRunner frames;
};

}  // namespace

TEST_F(Sources, AClipThatDoesNotLoopStopsAtItsLengthAndPlaysAgainFromTheStart) {
    AudioSource& source = MakeSource();
    source.SetClip(Clip("result", 1.0));
    EXPECT_EQ(source.ClipName(), "result");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Three frames reach 0.75 s of a 1 s clip. The fourth reaches its length, which stops it and
    // puts the position back to 0.
    frames.RunFrames(3);
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
    EXPECT_TRUE(source.IsPlaying());
    frames.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    // Frames that pass while it is stopped do not count: after Play the position is 0.5 from two
    // frames, not from six.
    frames.RunFrames(4);
    source.Play();
    frames.RunFrames(2);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    source.Play();  // playing: from the start again
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(Sources, ALoopWrapsAndEndsAtTheEndOfItsRoundWhenTheFlagIsCleared) {
    AudioSource& source = MakeSource();
    source.SetClip(Clip("home", 1.0));
    source.SetLoop(true);
    source.Play();
    // Nine frames are 2.25 s, two full rounds and 0.25 s of the third.
    frames.RunFrames(9);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
    // Clearing the flag keeps the position within the round: two frames lead to 0.75, and one more
    // reaches the end.
    source.SetLoop(false);
    frames.RunFrames(2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
    frames.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, PauseHoldsThePositionAndTheDeviceMirrorsEveryChange) {
    std::vector<std::string> journal;
    Engine::AudioOutput::Install(std::make_unique<RecordingDevice>(journal));
    AudioSource& source = MakeSource();
    source.SetClip(Clip("title", 10.0));
    source.SetLoop(true);
    source.Play();
    frames.RunFrames(4);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Eight paused frames add nothing, so the position stays at 1.0 and two more frames after
    // resuming give 1.5.
    frames.RunFrames(8);
    EXPECT_DOUBLE_EQ(source.Time(), 1.0);
    source.Play();  // resumes where it paused
    frames.RunFrames(2);
    EXPECT_DOUBLE_EQ(source.Time(), 1.5);
    // The device learns of looping only through Start, so the change shows in the journal as a new
    // start at 150cs with no stop before it.
    source.SetLoop(false);  // the voice goes on from where it is, without looping
    source.Pause();
    // Moving the position while paused tells the device nothing yet; the next Play then sends a
    // start at 0cs instead of a resume.
    source.SetTime(0);  // how the music restarts its track
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    source.Stop();
    source.Owner().Destroy();
    frames.RunFrames(1);
    // The first entry comes from installing the device, which is told the current volume at once.
    EXPECT_THAT(journal, ElementsAre("volume 100", "start title loop at 0cs", "pause", "resume",
                                     "start title once at 150cs", "pause",
                                     "start title once at 0cs", "stop", "release"));
}

TEST_F(Sources, SeveralSourcesPlayAtOnceAndDeactivationStopsOne) {
    AudioSource& music = MakeSource("Music");
    AudioSource& tap = MakeSource("Tap");
    AudioSource& gift = MakeSource("Gift");
    music.SetClip(Clip("home", 30));
    tap.SetClip(Clip("tap", 0.5));
    gift.SetClip(Clip("gift", 1.8));
    music.Play();
    frames.RunFrames(1);
    tap.Play();
    gift.Play();
    frames.RunFrames(1);
    EXPECT_TRUE(music.IsPlaying() && tap.IsPlaying() && gift.IsPlaying());
    // The tap has now had two frames, 0.5 s, which is its whole length. The gift stands at 0.5 of
    // 1.8 s and the music, started a frame earlier, at 0.75.
    frames.RunFrames(1);
    EXPECT_FALSE(tap.IsPlaying());
    EXPECT_DOUBLE_EQ(gift.Time(), 0.5);
    // Deactivating the owner stops the source at once, with no frame in between, and leaves the
    // others playing.
    gift.Owner().SetActive(false);
    EXPECT_FALSE(gift.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Time(), 0.75);

    Engine::LogCapture log;
    MakeSource("Empty").Play();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"Empty\" has no clip"));
}

TEST_F(Sources, TheGlobalVolumeIsKeptAsSetAndTheDeviceHearsItWithin0And1) {
    std::vector<std::string> journal;
    // Set while no device is installed, so the value has to be kept and passed on at installation
    // as "volume 60".
    AudioListener::SetVolume(0.6f);
    Engine::AudioOutput::Install(std::make_unique<RecordingDevice>(journal));
    // A fade-out lowering the volume step by step sees it pass 0.
    AudioListener::SetVolume(0.2f);
    // The listener keeps -0.1 as it was set, while the device is given 0; in the same way 1.5
    // reaches it as 100.
    AudioListener::SetVolume(-0.1f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), -0.1f);
    AudioListener::SetVolume(1.5f);
    EXPECT_THAT(journal, ElementsAre("volume 60", "volume 20", "volume 0", "volume 100"));
}
