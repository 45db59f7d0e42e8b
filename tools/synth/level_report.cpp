/*
 * Walks the samples once, gathering the peak, the energy and the largest step between neighbours,
 * then turns them into decibels and a seam ratio that Text prints.
 */
#include "synth/level_report.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Kiln::Synth {
namespace {

double Decibels(double level) {
    // Silence has no logarithm, so it gets a floor of -200. Full scale, 1.0, reads 0 dB and 0.5
    // about -6 dB.
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}

}  // namespace

LevelReport LevelReport::Measure(std::span<const float> samples, double sampleRate) {
    LevelReport report;
    if (samples.empty()) {
        report.peakDecibels = report.rmsDecibels = Decibels(0.0);
        return report;
    }
    double peak = 0.0;
    double energy = 0.0;
    double largestStep = 0.0;
    for (size_t n = 0; n < samples.size(); ++n) {
        peak = std::max(peak, static_cast<double>(std::fabs(samples[n])));
        energy += static_cast<double>(samples[n]) * samples[n];
        if (n > 0) {
            largestStep =
                std::max(largestStep, static_cast<double>(std::fabs(samples[n] - samples[n - 1])));
        }
    }
    report.seconds = static_cast<double>(samples.size()) / sampleRate;
    report.peakDecibels = Decibels(peak);
    report.rmsDecibels = Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
    const double seam = std::fabs(samples.front() - samples.back());
    // For 0, 0.5, 0.1 the largest step is 0.5 and the seam 0.1, giving 0.2. A constant signal has
    // no step and reports 0 instead of dividing by zero.
    report.seamRatio = largestStep > 0.0 ? seam / largestStep : 0.0;
    return report;
}

std::string LevelReport::Text(bool loop) const {
    std::string text = fmt::format("{:.2f} s, peak {:.1f} dBFS, rms {:.1f} dBFS", seconds,
                                   peakDecibels, rmsDecibels);
    if (loop) {
        text += fmt::format(", loop seam {:.2f}", seamRatio);
    }
    return text;
}

}  // namespace Kiln::Synth
