// Checks the sound the game wrote in the proof run (raw 16-bit stereo, 44.1 kHz): music where
// the game had music, then a long silence with the music switched off broken by exactly one
// short tap, and no sample at full scale. The mixer writes exact zeros while nothing plays,
// so sound and silence are told apart without a threshold.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double Rate = 44100;
constexpr int Channels = 2;
// Quiet moments inside one sound (a rest in the music) shorter than this do not split it.
constexpr double JoinGap = 0.1;

struct Run {
    double start = 0;
    double end = 0;
    int peak = 0;
    double Length() const { return end - start; }
};

std::vector<Run> SoundingRuns(const std::vector<int16_t>& samples) {
    std::vector<Run> runs;
    const size_t frames = samples.size() / Channels;
    for (size_t frame = 0; frame < frames; ++frame) {
        int loudest = 0;
        for (int channel = 0; channel < Channels; ++channel)
            loudest = std::max(loudest, std::abs(int(samples[frame * Channels + channel])));
        if (loudest == 0)
            continue;
        const double at = double(frame) / Rate;
        if (runs.empty() || at - runs.back().end > JoinGap)
            runs.push_back({at, at, 0});
        runs.back().end = at + 1 / Rate;
        runs.back().peak = std::max(runs.back().peak, loudest);
    }
    return runs;
}

bool Expect(bool condition, const char* what) {
    std::printf("%s  %s\n", condition ? "ok  " : "FAIL", what);
    return condition;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_proof_check SOUND.raw\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1]) << 8));
    }
    const double seconds = double(samples.size() / Channels) / Rate;
    const auto runs = SoundingRuns(samples);
    std::printf("%.2f s written, %zu sounding stretches:\n", seconds, runs.size());
    for (const Run& run : runs)
        std::printf("  %6.2f to %6.2f s (%.2f s), peak %d\n", run.start, run.end, run.Length(),
                    run.peak);

    bool good = Expect(seconds > 10, "the run wrote more than 10 s of sound");
    const auto music =
        std::find_if(runs.begin(), runs.end(), [](const Run& run) { return run.Length() >= 4; });
    good &= Expect(music != runs.end(),
                   "music sounds for at least 4 s on end (the title's, then home's)");
    if (music != runs.end()) {
        good &= Expect(music->peak > 3000, "the music is clearly audible (peak above -21 dBFS)");
        const std::vector<Run> after(music + 1, runs.end());
        good &= Expect(after.size() == 1,
                       "with the music off, exactly one sound follows: the tap on the title");
        if (after.size() == 1) {
            const Run& tap = after.front();
            good &= Expect(tap.start - music->end >= 2,
                           "the music stays silent for at least 2 s before the tap");
            good &= Expect(tap.Length() > 0.03 && tap.Length() < 0.4,
                           "the tap is a short burst (tap.ogg lasts 0.08 s)");
            good &= Expect(seconds - tap.end >= 1, "silence after the tap to the end");
        }
    }
    const bool clipped = std::any_of(samples.begin(), samples.end(),
                                     [](int16_t s) { return s == INT16_MAX || s == INT16_MIN; });
    good &= Expect(!clipped, "no sample at full scale (no clipping)");
    return good ? 0 : 1;
}
