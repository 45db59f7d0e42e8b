#pragma once
// What the model needs to know of an OGG Vorbis file without decoding it: its format and length.
// It walks the Ogg pages (the length is the last page's sample position) and reads the Vorbis
// identification header. Decoding is the audio device's business.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct OggVorbisInfo {
    int channels = 0;
    int sampleRate = 0;
    uint64_t samples = 0;  // per channel

    double Seconds() const { return sampleRate > 0 ? double(samples) / sampleRate : 0; }

    // None, with the reason in `error`, for anything that is not a whole OGG Vorbis stream.
    static std::optional<OggVorbisInfo> Read(std::string_view bytes, std::string& error);
};

}  // namespace Engine
