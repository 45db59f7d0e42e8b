#pragma once
// A piece of sound loaded by path from the packaged resources ("BGM/title" is BGM/title.ogg):
// its name (the file's name without folder or extension), its length, and the encoded bytes the
// audio device decodes. Copies share the bytes. A missing or corrupt file loads as none, with a
// log line.

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resource_load.h"
#include "engine/audio/ogg_vorbis_info.h"

namespace Engine {

class AudioClip {
public:
    // None, with an error line naming `file`, when the bytes are not OGG Vorbis.
    static std::optional<AudioClip> FromOggVorbis(std::string bytes, const std::string& file);

    const std::string& Name() const { return _name; }
    double Length() const { return _info.Seconds(); }
    const OggVorbisInfo& Info() const { return _info; }
    // Shared by every copy of this clip, so devices can cache what they decode by it.
    const std::shared_ptr<const std::string>& Data() const { return _data; }

private:
    AudioClip() = default;

    std::string _name;
    OggVorbisInfo _info;
    std::shared_ptr<const std::string> _data;
};

template <>
struct ResourceType<AudioClip> {
    static constexpr Resources::ResourceKind kind = Resources::ResourceKind::Audio;
    static std::optional<AudioClip> Parse(std::string bytes, const std::string& file) {
        return AudioClip::FromOggVorbis(std::move(bytes), file);
    }
};

}  // namespace Engine
