#pragma once
// Where sound goes. The model (sources, listener) keeps every play state and position itself, on
// the app clock; a device only mirrors the commands, so a device that plays nothing leaves the
// model exactly as it would be with sound. Each source speaks through one voice.

#include <cstdint>

namespace Engine {

class AudioClip;

using VoiceId = uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip on the voice from `offsetSeconds`, replacing what the voice played. A
    // looping voice goes on from the clip's end to its start.
    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, double offsetSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // The voice will not be used again.
    virtual void Release(VoiceId voice) = 0;
    // The output volume of every voice, 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

}  // namespace Engine
