// Checks the sound the game wrote in the proof run: music where the game had music, then a long
// silence with the music switched off broken by exactly one short tap, and no sample at full
// scale.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sound_samples.h"

using namespace SoundProof;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_proof_check SOUND.raw\n");
        return 2;
    }
    const auto samples = ReadSamples(argv[1]);
    const double seconds = Seconds(samples);
    const auto runs = SoundingRuns(samples);
    PrintRuns(samples, runs);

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
    good &= Expect(!Clipped(samples), "no sample at full scale (no clipping)");
    return good ? 0 : 1;
}
