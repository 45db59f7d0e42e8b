/*
 * Builds a mono 16-bit WAV in memory, then saves it. EncodeWav appends a 44-byte header and the
 * samples to a string, passing its numbers through PutLittleEndian; WriteWav writes that string
 * out and logs a failure.
 */
#include "synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Kiln::Synth {
namespace {

// Shifting fixes the byte order whatever the host's: 0x1234 with bytes = 2 appends 0x34, then
// 0x12.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sampleRate) {
    constexpr int Channels = 1;
    constexpr int BytesPerSample = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * BytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the tag and this field itself: 44 - 8 = 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, Channels, 2);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate * Channels * BytesPerSample), 4);
    PutLittleEndian(out, Channels * BytesPerSample, 2);
    PutLittleEndian(out, 8 * BytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // The factor 32767 keeps 1.0 within int16_t; 0.5 gives 16383.5, rounded to 16384.
        const auto value =
            static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

bool WriteWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate) {
    const std::string bytes = EncodeWav(samples, sampleRate);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the single check below covers open, write and flush
    // errors.
    stream.close();
    if (!stream) {
        Engine::Log::Error(fmt::format("cannot write {}", file.string()));
        return false;
    }
    return true;
}

}  // namespace Kiln::Synth
