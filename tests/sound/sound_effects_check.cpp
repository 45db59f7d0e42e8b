// sound_effects_check SOUND.raw EFFECT...: with the music off, the run's sound is the named
// effects one after another, each heard alone for about its own length (so a tap that gave the
// back sound, a missing effect or one too many fails), and no sample at full scale.

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sound_samples.h"

using namespace SoundProof;

namespace {

// The rendered lengths of the effects the layouts give (docs/audio.md).
const std::map<std::string, double> EffectSeconds = {{"tap", 0.08},
                                                     {"back", 0.16},
                                                     {"switch", 0.06},
                                                     {"error", 0.24},
                                                     {"gift", 1.8},
                                                     {"result", 1.6},
                                                     {"level_up", 2.0},
                                                     {"broadcast_start", 1.6},
                                                     {"click_change_page", 0.17}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_effects_check SOUND.raw EFFECT...\n");
        return 2;
    }
    const std::vector<std::string> expected(argv + 2, argv + argc);
    for (const auto& name : expected) {
        if (!EffectSeconds.contains(name)) {
            std::fprintf(stderr, "sound_effects_check: no length known for \"%s\"\n", name.c_str());
            return 2;
        }
    }
    const auto samples = ReadSamples(argv[1]);
    const auto runs = SoundingRuns(samples);
    PrintRuns(samples, runs);

    bool good = Expect(runs.size() == expected.size(),
                       fmt::format("{} effects heard one by one", expected.size()));
    for (size_t i = 0; i < runs.size() && i < expected.size(); ++i) {
        const double wanted = EffectSeconds.at(expected[i]);
        good &= Expect(std::fabs(runs[i].Length() - wanted) <= wanted / 4,
                       fmt::format("sound {} at {:.2f} s lasts {:.2f} s, as {} ({:.2f} s)", i + 1,
                                   runs[i].start, runs[i].Length(), expected[i], wanted));
    }
    good &= Expect(!Clipped(samples), "no sample at full scale (no clipping)");
    return good ? 0 : 1;
}
