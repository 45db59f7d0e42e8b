#pragma once
// The device in use: a silent one until the window build installs the SDL mixer device. The
// global volume goes with it, so a device installed later starts at the volume already set.

#include <memory>

#include "engine/audio/audio_device.h"

namespace Engine::AudioOutput {

AudioDevice& Device();
// None puts the silent device back.
void Install(std::unique_ptr<AudioDevice> device);
// A new voice for a source; never reused.
VoiceId NewVoice();

}  // namespace Engine::AudioOutput
