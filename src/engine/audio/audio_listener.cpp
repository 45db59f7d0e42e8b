/*
 * Keeps the volume as one global for the app and hands a clamped copy to the device in use.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_output.h"

namespace Engine {

namespace {
float globalVolume = 1;
}  // namespace

float AudioListener::Volume() {
    return globalVolume;
}

void AudioListener::SetVolume(float volume) {
    globalVolume = volume;
    AudioOutput::Device().SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace Engine
