#pragma once
// The device of headless runs and tests: it plays nothing, and since the model keeps play state
// and positions itself, sources behave exactly as they do with sound.

#include "engine/audio/audio_device.h"

namespace Engine {

class SilentAudioDevice final : public AudioDevice {
public:
    void Start(VoiceId, const AudioClip&, bool, double) override {}
    void Stop(VoiceId) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Release(VoiceId) override {}
    void SetVolume(float) override {}
};

}  // namespace Engine
