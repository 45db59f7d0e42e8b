#include "synth/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "synth/level_report.h"
#include "synth/song_parser.h"
#include "synth/wav_file.h"

using Kiln::Synth::LevelReport;
using Kiln::Synth::Renderer;
using Kiln::Synth::Song;
using Kiln::Synth::SongParser;

namespace {

// One bar at 120 beats per minute is two seconds. The bell sounds only on the last beat and
// rings on for a second, so whatever rings past the end must come back at the start of a loop.
Song BellAtTheEnd(bool loop, double peak = -3.0) {
    const std::string source =
        std::string("tempo 120\npeak ") + std::to_string(peak) + "\n" + (loop ? "loop\n" : "") + R"(
instrument bell
  wave triangle
  envelope 0.002 0.3 0.2 1.0
  echo 0.5 0.4 0.3
instrument hat
  noise 1
  filter highpass 6000
  envelope 0.001 0.05 0 0.02
  gain 0.05
pattern bells 4
  r r r C5 |
pattern hats 2
  x x x x x x x x |
section s
  bell bells
  hat hats
play s
)";
    auto result = SongParser("bell.song").Parse(source);
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    return *result.song;
}

double PeakOf(const std::vector<float>& samples, size_t from, size_t to) {
    double peak = 0.0;
    for (size_t n = from; n < to; ++n) {
        peak = std::max(peak, static_cast<double>(std::fabs(samples[n])));
    }
    return peak;
}

}  // namespace

TEST(Renderer, TheSameSongRendersTheSameBytes) {
    const Renderer renderer;
    const auto first = renderer.Render(BellAtTheEnd(true));
    const auto second = renderer.Render(BellAtTheEnd(true));
    EXPECT_EQ(Kiln::Synth::EncodeWav(first, 44100), Kiln::Synth::EncodeWav(second, 44100));
}

TEST(Renderer, ALoopLastsItsStepsAndCarriesItsTailToTheStart) {
    const Renderer renderer;
    const auto loop = renderer.Render(BellAtTheEnd(true));
    ASSERT_EQ(loop.size(), 2u * 44100u);
    // The hats alone are far quieter than the bell; the bell's ring shows at the start.
    const double start = PeakOf(loop, 0, 4410);
    const double beforeTheBell = PeakOf(loop, 44100, 66150);
    EXPECT_GT(start, 2.0 * beforeTheBell);
    EXPECT_LT(LevelReport::Measure(loop, 44100).seamRatio, 1.0);

    const auto once = renderer.Render(BellAtTheEnd(false));
    EXPECT_GT(once.size(), loop.size());
    EXPECT_LT(std::fabs(once.back()), 1e-4);
}

TEST(Renderer, PeaksAtTheSongsLevel) {
    const Renderer renderer;
    for (double peak : {-3.0, -6.0, -12.0}) {
        const auto samples = renderer.Render(BellAtTheEnd(false, peak));
        EXPECT_NEAR(LevelReport::Measure(samples, 44100).peakDecibels, peak, 0.01) << peak;
    }
}
