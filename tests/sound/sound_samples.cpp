/*
 * Decodes a raw sound file and finds where it sounds. ReadSamples gives the interleaved samples
 * that the other functions take, SoundingRuns groups them into runs, and Expect prints a check and
 * passes its result on.
 */
#include "sound_samples.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace SoundProof {

namespace {
// In seconds; a gap has to be longer than this to split a run.
constexpr double JoinGap = 0.1;
}

std::vector<int16_t> ReadSamples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives no bytes and so an empty result.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Low byte first: 0x34 0x12 becomes 4660. Going through uint8_t stops a negative char from
        // spreading its sign into the other byte.
        samples[i] =
            int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1]) << 8));
    }
    return samples;
}

double Seconds(const std::vector<int16_t>& samples) {
    return double(samples.size() / Channels) / Rate;
}

std::vector<Run> SoundingRuns(const std::vector<int16_t>& samples) {
    std::vector<Run> runs;
    const size_t frames = samples.size() / Channels;
    for (size_t frame = 0; frame < frames; ++frame) {
        int loudest = 0;
        // Widening to int first lets -32768 have an absolute value.
        for (int channel = 0; channel < Channels; ++channel)
            loudest = std::max(loudest, std::abs(int(samples[frame * Channels + channel])));
        if (loudest == 0)
            continue;
        const double at = double(frame) / Rate;
        // After a run ending at 2.00 s, sound at 2.05 s extends it, while sound at 2.15 s starts
        // another.
        if (runs.empty() || at - runs.back().end > JoinGap)
            runs.push_back({at, at, 0});
        // The end is that of the frame, so a single sounding frame has a length above zero.
        runs.back().end = at + 1 / Rate;
        runs.back().peak = std::max(runs.back().peak, loudest);
    }
    return runs;
}

void PrintRuns(const std::vector<int16_t>& samples, const std::vector<Run>& runs) {
    std::printf("%.2f s written, %zu sounding stretches:\n", Seconds(samples), runs.size());
    for (const Run& run : runs)
        std::printf("  %6.2f to %6.2f s (%.2f s), peak %d\n", run.start, run.end, run.Length(),
                    run.peak);
}

bool Clipped(const std::vector<int16_t>& samples) {
    return std::any_of(samples.begin(), samples.end(),
                       [](int16_t s) { return s == INT16_MAX || s == INT16_MIN; });
}

bool Expect(bool condition, const std::string& what) {
    std::printf("%s  %s\n", condition ? "ok  " : "FAIL", what.c_str());
    return condition;
}

}  // namespace SoundProof
