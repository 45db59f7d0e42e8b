/*
 * Mirrors play commands onto SDL_mixer: each start first silences the voice, then tries the one
 * music stream, and otherwise decodes the clip and plays it on a channel. Two records tie voices
 * to channels: a voice remembers the channel it was given, and the owner list says who has that
 * channel now. Only when both agree may a command touch the channel, since the mixer hands
 * finished channels to other voices without telling the earlier one. Memory the mixer reads is
 * released only after the sound using it has been halted.
 */
#include "engine/backends/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
constexpr int OutputChannels = 2;
// Twenty effects and the music with room to spare; more are added when all are busy.
constexpr int FirstChannelCount = 32;

std::string MixerError() {
    return Mix_GetError();
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("no audio output, the game stays silent: " + std::string(SDL_GetError()));
        return nullptr;
    }
    // Not fatal: the device still opens, and a clip that fails to decode logs its own line when it
    // is started.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Error("SDL_mixer cannot decode OGG Vorbis: " + MixerError());
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, OutputChannels, bufferFrames) != 0) {
        Log::Error("cannot open the audio output, the game stays silent: " + MixerError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The opened format may differ from the one asked for, and offsets are counted in the real
    // one. Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = channels * int(SDL_AUDIO_BITSIZE(format)) / 8;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, bytesPerFrame));
}

SdlAudioDevice::SdlAudioDevice(int frequency, int bytesPerFrame)
    : _frequency(frequency), _bytesPerFrame(std::max(1, bytesPerFrame)), _volume(MIX_MAX_VOLUME) {
    // One entry per mixer channel; 0 marks a channel no voice owns, as voice ids start at 1.
    _channelOwners.assign(size_t(Mix_AllocateChannels(FirstChannelCount)), 0);
}

// Everything is halted before any chunk is freed, and the voices' own chunks go before the decoded
// ones, because a view points into a decoded chunk's samples. The mixer closes last, once nothing
// of it is in use.
SdlAudioDevice::~SdlAudioDevice() {
    StopStream();
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : _voices) {
        if (voice.own)
            Mix_FreeChunk(voice.own);
    }
    for (auto& [data, decoded] : _decoded)
        Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by the address of the clip's encoded bytes. Expired entries are dropped
// before the lookup, because a freed address can be handed out again and would then find another
// clip's sound. The cache keeps ownership of the chunk it returns.
Mix_Chunk* SdlAudioDevice::DecodedChunk(const AudioClip& clip) {
    // Clips nobody holds any more cannot be playing: their sources stopped them first.
    std::erase_if(_decoded, [](auto& entry) {
        if (!entry.second.data.expired())
            return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
    const auto& data = clip.Data();
    if (const auto found = _decoded.find(data.get()); found != _decoded.end()) {
        return found->second.chunk;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(data->data(), int(data->size()));
    // The 1 makes the mixer close the reader itself, also when decoding fails.
    Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (!chunk) {
        Log::Error("cannot decode audio clip " + clip.Name() + ": " + MixerError());
        return nullptr;
    }
    _decoded[data.get()] = Decoded{data, chunk};
    return chunk;
}

// If voice 3 ended on channel 0 and voice 7 was then given it, voice 3 still remembers channel 0
// but the owner is 7, so the answer for voice 3 is -1 and stopping it leaves voice 7 playing.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return -1;
    const int channel = found->second.channel;
    return channel >= 0 && size_t(channel) < _channelOwners.size() &&
                   _channelOwners[size_t(channel)] == voice
               ? channel
               : -1;
}

// A loop count of -1 repeats for ever, 0 plays once. When no channel is free the pool doubles, 32
// to 64, and the owner list grows with it so that each channel number stays a valid index.
int SdlAudioDevice::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        const int more = Mix_AllocateChannels(int(_channelOwners.size()) * 2);
        _channelOwners.resize(size_t(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

// True means the start has been dealt with, even if it failed or nothing was left to play; the
// caller then must not try a channel as well.
bool SdlAudioDevice::StartStream(VoiceId voice, const AudioClip& clip, bool loop,
                                 double offsetSeconds) {
    if (clip.Length() < StreamedSeconds || (_streamVoice != 0 && _streamVoice != voice))
        return false;
    StopStream();
    const double offset = std::clamp(offsetSeconds, 0.0, clip.Length());
    if (offset >= clip.Length() && !loop)
        return true;  // nothing left to play
    const auto& data = clip.Data();
    SDL_RWops* bytes = SDL_RWFromConstMem(data->data(), int(data->size()));
    Mix_Music* music = bytes ? Mix_LoadMUS_RW(bytes, 1) : nullptr;
    if (!music) {
        Log::Error("cannot decode audio clip " + clip.Name() + ": " + MixerError());
        return true;
    }
    Mix_VolumeMusic(_volume);
    // Started at its offset in one step, so that no buffer is mixed from the start first.
    if (Mix_FadeInMusicPos(music, loop ? -1 : 0, 0, offset) != 0) {
        Log::Error("cannot play audio clip " + clip.Name() + ": " + MixerError());
        Mix_FreeMusic(music);
        return true;
    }
    _stream = music;
    _streamVoice = voice;
    // The music reads these bytes while it plays, without a copy of its own, so they are held here
    // even if the source lets go of the clip.
    _streamData = data;
    return true;
}

// The order matters: halt, free the music, and only then let go of the bytes it was reading.
void SdlAudioDevice::StopStream() {
    if (!_stream)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(_stream);
    _stream = nullptr;
    _streamVoice = 0;
    _streamData.reset();
}

// Leaves the voice known but blank, so it can be called again without freeing a chunk twice. The
// voice's own chunk is freed even when its channel has passed to another voice.
void SdlAudioDevice::Silence(VoiceId voice) {
    if (voice == _streamVoice)
        StopStream();
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return;
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelOwners[size_t(channel)] = 0;
    }
    if (found->second.own)
        Mix_FreeChunk(found->second.own);
    found->second = Voice{};
}

void SdlAudioDevice::Start(VoiceId voice, const AudioClip& clip, bool loop, double offsetSeconds) {
    Silence(voice);
    if (StartStream(voice, clip, loop, offsetSeconds))
        return;
    Mix_Chunk* whole = DecodedChunk(clip);
    if (!whole)
        return;
    const Uint32 frames = whole->alen / Uint32(_bytesPerFrame);
    // Counted in whole frames, so that a start never falls between the bytes of a sample or swaps
    // left and right. At 44100 Hz and 4 bytes per frame, 0.5 s is frame 22050, byte 88200. An
    // offset outside the clip is clamped to its start or end.
    const auto offsetFrames = Uint32(std::clamp(offsetSeconds * _frequency, 0.0, double(frames)));
    const Uint32 offset = offsetFrames * Uint32(_bytesPerFrame);
    // From here on a failed start leaves the voice with channel -1, which the other commands take
    // as nothing to do.
    Voice& state = _voices[voice];
    Mix_Chunk* play = whole;
    if (offset > 0 && offset < whole->alen) {
        if (loop) {
            auto* turned = static_cast<Uint8*>(SDL_malloc(whole->alen));
            if (!turned) {
                Log::Error("no memory to loop audio clip " + clip.Name() + " from its middle");
                return;
            }
            // The part from the offset on comes first, then the part before it: ten frames started
            // at frame 4 become 4 to 9 followed by 0 to 3, and repeating that runs on from 9 to 0
            // as the clip itself would.
            std::memcpy(turned, whole->abuf + offset, whole->alen - offset);
            std::memcpy(turned + (whole->alen - offset), whole->abuf, offset);
            state.own = Mix_QuickLoad_RAW(turned, whole->alen);
            if (state.own) {
                state.own->allocated = 1;  // Mix_FreeChunk frees the copy
            } else {
                SDL_free(turned);
            }
        } else {
            // A view without samples of its own: freeing it leaves the decoded chunk's buffer
            // alone. It is valid only while that chunk is.
            state.own = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        }
        if (!state.own) {
            Log::Error("cannot start audio clip " + clip.Name() +
                       " at its offset: " + MixerError());
            return;
        }
        play = state.own;
    } else if (offset >= whole->alen && !loop) {
        return;  // nothing left to play
    }
    const int channel = PlayOnFreeChannel(play, loop);
    if (channel < 0) {
        Log::Error("cannot play audio clip " + clip.Name() + ": " + MixerError());
        return;
    }
    // Set on every start, because channels added later have not had the current volume applied to
    // them.
    Mix_Volume(channel, _volume);
    state.channel = channel;
    _channelOwners[size_t(channel)] = voice;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Silence(voice);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (voice == _streamVoice)
        Mix_PauseMusic();
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (voice == _streamVoice)
        Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Resume(channel);
}

// Unlike a stop, this also forgets the voice's record.
void SdlAudioDevice::Release(VoiceId voice) {
    Silence(voice);
    _voices.erase(voice);
}

void SdlAudioDevice::SetVolume(float volume) {
    // The half rounds to the nearest mixer step: with a maximum of 128, 0.3 gives 38.9 and so 38.
    _volume = int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    Mix_Volume(-1, _volume);
    Mix_VolumeMusic(_volume);
}

size_t SdlAudioDevice::SoundingVoiceCount() const {
    size_t count = _stream && Mix_PlayingMusic() ? 1 : 0;
    for (const auto& [id, voice] : _voices) {
        // Asking by owner keeps a channel that changed hands from being counted for both voices.
        const int channel = ChannelOf(id);
        if (channel >= 0 && Mix_Playing(channel))
            ++count;
    }
    return count;
}

}  // namespace Engine
