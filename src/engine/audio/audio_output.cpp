#include "engine/audio/audio_output.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/silent_audio_device.h"

namespace Engine::AudioOutput {

namespace {
// Never destroyed, so that a source destroyed late in the process (by an exit handler) still
// finds a device; the app installs none before it ends, which closes the one it opened.
std::unique_ptr<AudioDevice>& Installed() {
    static auto* const device =
        new std::unique_ptr<AudioDevice>(std::make_unique<SilentAudioDevice>());
    return *device;
}
}  // namespace

AudioDevice& Device() {
    return *Installed();
}

void Install(std::unique_ptr<AudioDevice> device) {
    Installed() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    Installed()->SetVolume(std::clamp(AudioListener::Volume(), 0.0f, 1.0f));
}

VoiceId NewVoice() {
    static VoiceId next = 1;
    return next++;
}

}  // namespace Engine::AudioOutput
