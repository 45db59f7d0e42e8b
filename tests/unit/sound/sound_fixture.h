#pragma once
// The two sound players in a fresh app container, on a virtual clock of 0.05 s frames, with
// small made-up tracks and effects mounted as the assets and a device that writes down what it
// is asked.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "sound/music_manager.h"
#include "sound/sound_fx_manager.h"
#include "support/temp_dir.h"

namespace Testing {

class RecordingDevice final : public Engine::AudioDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& journal) : _journal(journal) {}
    void Start(Engine::VoiceId, const Engine::AudioClip& clip, bool loop, double offset) override;
    void Stop(Engine::VoiceId) override { _journal.push_back("stop"); }
    void Pause(Engine::VoiceId) override { _journal.push_back("pause"); }
    void Resume(Engine::VoiceId) override { _journal.push_back("resume"); }
    void Release(Engine::VoiceId) override {}
    void SetVolume(float) override {}

private:
    std::vector<std::string>& _journal;
};

class SoundTest : public ::testing::Test {
protected:
    static constexpr double Frame = 0.05;

    SoundTest();
    ~SoundTest() override;

    // Writes an effect or track of this length under the assets (SoundFx/NAME, BGM/NAME).
    void AddClip(const std::string& path, double seconds);
    // Creates both players, as the game's installer does.
    void StartPlayers();
    void SetMusic(bool on);
    void SetSoundFx(bool on);
    // Instantiates a one-node layout whose root has these components (JSON array text).
    Engine::SceneObject& Instantiate(const std::string& components);

    Engine::HeadlessRunner frames{Frame};
    TempDir assets;
    std::vector<std::string> device;
    Kiln::Sound::MusicManager* music = nullptr;
    Kiln::Sound::SoundFxManager* fx = nullptr;
};

}  // namespace Testing
