#pragma once
// The audio device of the window build, on SDL_mixer. A long clip (the music) streams through
// the mixer's one music stream, decoded a buffer at a time on the mixing thread from the clip's
// encoded bytes, so no track is held decoded and starting one waits for no decoder; it loops
// seamlessly back to its start from wherever it was started. Every other voice plays on a mixer
// channel: those clips are decoded once (on their first play) and kept while any copy of the
// clip lives. Starting at an offset plays a view of the decoded sound from there; a looping
// voice started at an offset plays the sound turned round at that point, so it loops on
// seamlessly from the end to the start. A second long clip while the stream is taken plays so too.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // The output asked for: stereo 16-bit frames at this rate, mixed this many at a time.
    static constexpr int Frequency = 44100;
    static constexpr int BufferFrames = 1024;
    // Clips at least this long stream; every effect is far shorter, every track far longer.
    static constexpr double StreamedSeconds = 5;

    // None, with an error line, when there is no audio output (the game then stays silent).
    static std::unique_ptr<SdlAudioDevice> Open(int bufferFrames = BufferFrames);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, bool loop, double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetVolume(float volume) override;

    // Voices whose sound is still running (paused ones included).
    size_t SoundingVoiceCount() const;
    // Whether a voice has the music stream.
    bool IsStreaming() const { return _stream != nullptr; }

private:
    struct Decoded {
        std::weak_ptr<const std::string> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* own = nullptr;  // a view or turned copy made for an offset start
    };
    SdlAudioDevice(int frequency, int bytesPerFrame);
    Mix_Chunk* DecodedChunk(const AudioClip& clip);
    // The voice's channel while the voice still has it; -1 once another voice took it over.
    int ChannelOf(VoiceId voice) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    // False when the clip is not to stream or the stream is taken (then it plays on a channel).
    bool StartStream(VoiceId voice, const AudioClip& clip, bool loop, double offsetSeconds);
    void StopStream();
    void Silence(VoiceId voice);

    int _frequency;
    int _bytesPerFrame;
    int _volume;
    std::unordered_map<const std::string*, Decoded> _decoded;
    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _channelOwners;
    // The voice on the music stream (0: none), and the encoded bytes it reads while it plays.
    VoiceId _streamVoice = 0;
    _Mix_Music* _stream = nullptr;
    std::shared_ptr<const std::string> _streamData;
};

}  // namespace Engine
