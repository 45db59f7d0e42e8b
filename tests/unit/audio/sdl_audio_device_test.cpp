/*
 * Plays clips through AudioSource components with a real SDL mixer installed as the audio output,
 * and watches the device by counting its sounding voices and asking whether it streams. The
 * sources never see the device: their calls reach it through AudioOutput. The first two tests need
 * the built assets and skip without them, while the last makes its own clip in memory. A log
 * capture in each test shows whether decoding went wrong.
 */
#include "engine/backends/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/assets/resource_load.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "ogg_fixture.h"
#include "unit/engine/world_fixture.h"

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::SceneObject;

namespace {

// The mixer on SDL's dummy output: real decoding and channels, no sound card.
class MixerDevice : public Testing::WorldTest {
protected:
    void SetUp() override {
        // Must come before Open, because SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = Engine::SdlAudioDevice::Open();
        ASSERT_TRUE(opened);
        // Ownership moves to AudioOutput in the next statement, so the raw pointer is taken first.
        // It is borrowed and valid until TearDown installs null.
        device = opened.get();
        Engine::AudioOutput::Install(std::move(opened));
    }
    void TearDown() override {
        // The world goes first, so that sources still playing at the end of a test are destroyed
        // while their output exists.
        Engine::World::Current().Reset();
        Engine::AudioOutput::Install(nullptr);
        Engine::Resources::UnmountAll();
    }
    // The built game's clips, mounted alone; false when they are not built.
    static bool MountShippedAssets() {
        const std::filesystem::path assets = KILN_TEST_ASSETS_DIR;
        if (!std::filesystem::exists(assets / "BGM"))
            return false;
        // Removes whatever was mounted before, so clip names resolve in the shipped folder alone.
        Engine::Resources::UnmountAll();
        return Engine::Resources::MountFolder(assets);
    }

    Engine::SdlAudioDevice* device = nullptr;
};

}  // namespace

TEST_F(MixerDevice, ShippedClipsPlayTogetherFromAnyOffsetAndStop) {
    if (!MountShippedAssets())
        GTEST_SKIP() << "the assets are not built";
    Engine::LogCapture log;
    auto& music = SceneObject::Create("Music").AddComponent<AudioSource>();
    auto& effect = SceneObject::Create("Effect").AddComponent<AudioSource>();
    music.SetClip(Engine::Resources::Load<AudioClip>("BGM/home"));
    effect.SetClip(Engine::Resources::Load<AudioClip>("SoundFx/gift"));
    music.SetLoop(true);
    music.Play();
    effect.Play();
    EXPECT_EQ(device->SoundingVoiceCount(), 2u);
    // Seeking must neither lose a voice nor add one: the count stays at 2.
    music.SetTime(30);  // a looping voice from near its end
    effect.SetTime(1);  // and a single play from its middle
    EXPECT_EQ(device->SoundingVoiceCount(), 2u);
    music.Pause();
    EXPECT_EQ(device->SoundingVoiceCount(), 2u) << "a paused voice keeps its channel";
    music.Stop();
    effect.Stop();
    EXPECT_EQ(device->SoundingVoiceCount(), 0u);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "audio"));
}

TEST_F(MixerDevice, ATrackStreamsAndASecondTrackMeanwhilePlaysOnAChannel) {
    if (!MountShippedAssets())
        GTEST_SKIP() << "the assets are not built";
    Engine::LogCapture log;
    auto& home = SceneObject::Create("Home").AddComponent<AudioSource>();
    auto& title = SceneObject::Create("Title").AddComponent<AudioSource>();
    auto& effect = SceneObject::Create("Effect").AddComponent<AudioSource>();
    home.SetClip(Engine::Resources::Load<AudioClip>("BGM/home"));
    title.SetClip(Engine::Resources::Load<AudioClip>("BGM/title"));
    effect.SetClip(Engine::Resources::Load<AudioClip>("SoundFx/gift"));
    effect.Play();
    EXPECT_FALSE(device->IsStreaming()) << "an effect is decoded whole";
    home.SetLoop(true);
    // Set before Play, so the stream has to start at this offset instead of being moved there
    // while it plays.
    home.SetTime(37);  // from near its end, to loop on
    home.Play();
    EXPECT_TRUE(device->IsStreaming());
    title.Play();
    // The three are the effect, the home track and the title track. Home already holds the stream,
    // so title falls back to a channel.
    EXPECT_EQ(device->SoundingVoiceCount(), 3u);
    home.Pause();
    EXPECT_EQ(device->SoundingVoiceCount(), 3u) << "a paused stream keeps its place";
    home.Play();
    home.Stop();
    // Title is still sounding, yet nothing streams: it stays on its channel when the stream
    // becomes free and moves to it just when played anew.
    EXPECT_FALSE(device->IsStreaming());
    EXPECT_EQ(device->SoundingVoiceCount(), 2u);
    title.Stop();
    title.Play();
    EXPECT_TRUE(device->IsStreaming()) << "the free stream is taken by the next track";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "audio"));
}

TEST_F(MixerDevice, AClipThatCannotBeDecodedIsLoggedAndStaysSilent) {
    // Sound pages full of nothing: the header reads, the sound does not.
    auto& source = SceneObject::Create("Broken").AddComponent<AudioSource>();
    // The header promises 2 s at 44100 Hz, or 88200 samples, so the clip has a length although its
    // pages hold no sound.
    source.SetClip(AudioClip::FromOggVorbis(Testing::OggVorbis(2), "SoundFx/broken.ogg"));
    // The capture starts after the clip is set, so the error it finds was logged by Play.
    Engine::LogCapture log;
    source.Play();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot decode audio clip broken"));
    EXPECT_EQ(device->SoundingVoiceCount(), 0u);
    EXPECT_TRUE(source.IsPlaying()) << "the model keeps time as it would with sound";
}
