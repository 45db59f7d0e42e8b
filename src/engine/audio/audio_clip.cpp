/*
 * Makes a clip from encoded bytes: the page walk must accept the whole stream before the bytes are
 * moved, still encoded, into storage that copies share.
 */
#include "engine/audio/audio_clip.h"

#include "engine/log/log.h"

namespace Engine {

std::optional<AudioClip> AudioClip::FromOggVorbis(std::string bytes, const std::string& file) {
    std::string error;
    const auto info = OggVorbisInfo::Read(bytes, error);
    if (!info) {
        Log::Error("cannot read audio clip " + file + ": " + error);
        return std::nullopt;
    }
    AudioClip clip;
    // BGM/title.ogg gives title, and a.b.ogg gives a.b, as only the last dot counts.
    const size_t slash = file.rfind('/');
    clip._name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    if (const size_t dot = clip._name.rfind('.'); dot != std::string::npos)
        clip._name.resize(dot);
    clip._info = *info;
    clip._data = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

}  // namespace Engine
