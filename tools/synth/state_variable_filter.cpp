/*
 * Filters one sample at a time, keeping two state values between calls and working out its
 * coefficients again only when the cutoff changes.
 */
#include "synth/state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kiln::Synth {

StateVariableFilter::StateVariableFilter(FilterKind kind, double resonance)
    : _kind(kind), _damping(1.0 / resonance) {}

void StateVariableFilter::Tune(double cutoff, double sampleRate) {
    _cutoff = cutoff;
    // At half the sample rate tan() would blow up, so the cutoff stops at 0.45 of it.
    const double limited = std::clamp(cutoff, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * limited / sampleRate);
    _a1 = 1.0 / (1.0 + g * (g + _damping));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

double StateVariableFilter::Process(double input, double cutoff, double sampleRate) {
    if (_kind == FilterKind::None) {
        return input;
    }
    // Only the cutoff is compared, so the sample rate has to stay the same for the filter's life.
    if (cutoff != _cutoff) {
        Tune(cutoff, sampleRate);
    }
    const double v3 = input - _low;
    const double band = _a1 * _band + _a2 * v3;
    const double low = _low + _a2 * _band + _a3 * v3;
    _band = 2.0 * band - _band;
    _low = 2.0 * low - _low;
    switch (_kind) {
        case FilterKind::LowPass:
            return low;
        case FilterKind::BandPass:
            return band;
        case FilterKind::HighPass:
            return input - _damping * band - low;
        case FilterKind::None:
            break;
    }
    return input;
}

}  // namespace Kiln::Synth
