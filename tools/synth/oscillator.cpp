/*
 * Produces a wave one sample per call, computing the value from the current phase and only then
 * advancing it. The phase stays in [0, 1) and carries over between calls, so the frequency may
 * change from sample to sample without a jump.
 */
#include "synth/oscillator.h"

#include <cmath>
#include <numbers>

namespace Kiln::Synth {
namespace {

// The correction that turns a hard edge at phase 0 into a smooth one spread over one sample.
double PolyBlep(double phase, double increment) {
    // Runs from -1 at phase 0 up to 0 one increment later; the branch below climbs from 0 to 1
    // before the wrap. Subtracted from a saw, both sides of its jump meet at 0.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double pulseWidth) : _wave(wave), _pulseWidth(pulseWidth) {}

double Oscillator::Next(double frequency, double sampleRate) {
    const double increment = std::fmin(frequency / sampleRate, 0.5);
    double value = 0.0;
    switch (_wave) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * _phase);
            break;
        case Wave::Triangle:
            value = 4.0 * std::fabs(_phase - 0.5) - 1.0;
            break;
        case Wave::Saw:
            value = 2.0 * _phase - 1.0 - PolyBlep(_phase, increment);
            break;
        case Wave::Pulse: {
            // Shifts the phase so the falling edge sits at 0: with a width of 0.25, phase 0.25
            // gives 0.
            const double falling = std::fmod(_phase + 1.0 - _pulseWidth, 1.0);
            value = (_phase < _pulseWidth ? 1.0 : -1.0) + PolyBlep(_phase, increment) -
                    PolyBlep(falling, increment);
            break;
        }
    }
    _phase += increment;
    if (_phase >= 1.0) {
        _phase -= 1.0;
    }
    return value;
}

}  // namespace Kiln::Synth
