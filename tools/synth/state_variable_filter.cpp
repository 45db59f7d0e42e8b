#include "synth/state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kiln::Synth {

StateVariableFilter::StateVariableFilter(FilterKind kind, double resonance)
    : _kind(kind), _damping(1.0 / resonance) {}

double StateVariableFilter::Process(double input, double cutoff, double sampleRate) {
    if (_kind == FilterKind::None) {
        return input;
    }
    const double limited = std::clamp(cutoff, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * limited / sampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + _damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _low;
    const double band = a1 * _band + a2 * v3;
    const double low = _low + a2 * _band + a3 * v3;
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
