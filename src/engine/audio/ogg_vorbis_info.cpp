/*
 * Gets format and length from the container alone. The first page must hold the Vorbis
 * identification header; after that the pages are walked to the end of the bytes, each one's size
 * giving the start of the next. One bad or cut-off page fails the whole read.
 */
#include "engine/audio/ogg_vorbis_info.h"

namespace Engine {

namespace {

constexpr size_t PageHeaderSize = 27;
constexpr size_t IdentificationSize = 30;
// An Ogg page on which no packet ends carries this mark instead of a position.
constexpr uint64_t NoGranule = ~uint64_t(0);

// Lowest byte first: 44 AC 00 00 (hex) gives 44100. The caller checks that the range lies within
// the bytes.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could spread its sign over the higher
        // bytes.
        value |= uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

struct Page {
    uint64_t granule = 0;
    uint32_t serial = 0;
    std::string_view body;
    size_t size = 0;  // header, segment table and body
};

std::optional<Page> ReadPage(std::string_view bytes, std::string& error) {
    if (bytes.size() < PageHeaderSize || bytes.substr(0, 4) != "OggS") {
        error = "not an Ogg page";
        return std::nullopt;
    }
    if (bytes[4] != 0) {
        error = "unknown Ogg version";
        return std::nullopt;
    }
    const size_t segments = static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < PageHeaderSize + segments) {
        error = "truncated Ogg page";
        return std::nullopt;
    }
    // The table has one length byte per segment, and the body is their sum: 255, 255 and 10 make
    // 520 bytes.
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i)
        bodySize += static_cast<unsigned char>(bytes[PageHeaderSize + i]);
    const size_t bodyStart = PageHeaderSize + segments;
    if (bytes.size() < bodyStart + bodySize) {
        error = "truncated Ogg page";
        return std::nullopt;
    }
    Page page;
    page.granule = LittleEndian(bytes, 6, 8);
    page.serial = uint32_t(LittleEndian(bytes, 14, 4));
    page.body = bytes.substr(bodyStart, bodySize);
    page.size = bodyStart + bodySize;
    return page;
}

}  // namespace

std::optional<OggVorbisInfo> OggVorbisInfo::Read(std::string_view bytes, std::string& error) {
    const auto first = ReadPage(bytes, error);
    if (!first)
        return std::nullopt;
    const std::string_view id = first->body;
    if (id.size() < IdentificationSize || id[0] != 1 || id.substr(1, 6) != "vorbis") {
        error = "not a Vorbis stream";
        return std::nullopt;
    }
    OggVorbisInfo info;
    info.channels = static_cast<unsigned char>(id[11]);
    // A rate too large for int turns negative here and is refused by the check below.
    info.sampleRate = int(LittleEndian(id, 12, 4));
    if (LittleEndian(id, 7, 4) != 0 || info.channels == 0 || info.sampleRate <= 0) {
        error = "bad Vorbis identification header";
        return std::nullopt;
    }
    for (size_t at = 0; at < bytes.size();) {
        const auto page = ReadPage(bytes.substr(at), error);
        if (!page)
            return std::nullopt;
        // Later pages overwrite earlier ones, so the last position of this stream remains.
        if (page->serial == first->serial && page->granule != NoGranule)
            info.samples = page->granule;
        // A page is at least its header long, so the walk moves on each time.
        at += page->size;
    }
    if (info.samples == 0) {
        error = "no audio in the stream";
        return std::nullopt;
    }
    return info;
}

}  // namespace Engine
