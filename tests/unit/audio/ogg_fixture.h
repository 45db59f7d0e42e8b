#pragma once
// Small OGG Vorbis streams made in memory: real page framing and identification header, with
// the length set by the last page's sample position. Enough for everything but decoding.

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

inline void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(i < 8 ? char((value >> (8 * i)) & 0xff) : char(0));
}

inline std::string OggPage(const std::string& body, uint64_t granule, uint32_t serial,
                           uint32_t sequence) {
    std::string page = "OggS";
    page.push_back(0);                         // version
    page.push_back(sequence == 0 ? 0x02 : 0);  // first page of the stream
    PutLittleEndian(page, granule, 8);
    PutLittleEndian(page, serial, 4);
    PutLittleEndian(page, sequence, 4);
    PutLittleEndian(page, 0, 4);  // checksum, which the reader does not need
    std::vector<uint8_t> lacing(body.size() / 255, 255);
    lacing.push_back(uint8_t(body.size() % 255));
    page.push_back(char(lacing.size()));
    for (uint8_t lace : lacing)
        page.push_back(char(lace));
    return page + body;
}

inline std::string VorbisIdentification(int channels, uint32_t sampleRate) {
    std::string id;
    id.push_back(1);
    id += "vorbis";
    PutLittleEndian(id, 0, 4);  // version
    id.push_back(char(channels));
    PutLittleEndian(id, sampleRate, 4);
    PutLittleEndian(id, 0, 12);  // bit rates
    id.push_back(char(0xb8));    // block sizes
    id.push_back(1);             // framing
    return id;
}

// A stream of `seconds` at 44.1 kHz mono in three pages.
inline std::string OggVorbis(double seconds, uint32_t sampleRate = 44100) {
    const auto samples = uint64_t(seconds * sampleRate);
    return OggPage(VorbisIdentification(1, sampleRate), 0, 7, 0) +
           OggPage(std::string(300, 'a'), samples / 2, 7, 1) +
           OggPage(std::string(40, 'b'), samples, 7, 2);
}

}  // namespace Testing
