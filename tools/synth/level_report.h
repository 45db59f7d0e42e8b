#pragma once
// Figures to judge a render by without listening: loudness, length and, for loops, the seam.

#include <span>
#include <string>

namespace Kiln::Synth {

struct LevelReport {
    double seconds = 0.0;
    double peakDecibels = 0.0;
    double rmsDecibels = 0.0;
    // The jump from the last sample back to the first, against the largest jump between
    // neighbouring samples inside the sound: near or below 1 means the loop has no click.
    double seamRatio = 0.0;

    static LevelReport Measure(std::span<const float> samples, double sampleRate);
    // The seam is only worth reading for a loop.
    std::string Text(bool loop) const;
};

}  // namespace Kiln::Synth
