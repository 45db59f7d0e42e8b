/*
 * Adds decaying repeats to a buffer and tells the caller how much room they need. A zero delay or
 * a mix of zero or less turns both methods off.
 */
#include "synth/echo.h"

#include <cmath>
#include <vector>

namespace Kiln::Synth {

Echo::Echo(size_t delaySamples, double feedback, double mix)
    : _delay(delaySamples), _feedback(feedback), _mix(mix) {}

size_t Echo::TailSamples() const {
    if (_delay == 0 || _mix <= 0.0) {
        return 0;
    }
    if (_feedback <= 0.0) {
        return _delay;
    }
    // Solves feedback^n = 0.001 for n, with feedback below 1. At 0.5 that is 9.97, rounded up to
    // 10, plus one for the first repeat.
    const double repeats = std::ceil(std::log(0.001) / std::log(_feedback));
    return _delay * (static_cast<size_t>(repeats) + 1);
}

void Echo::Process(std::span<float> samples) const {
    if (_delay == 0 || _mix <= 0.0) {
        return;
    }
    // wet[n] = dry[n - delay] + feedback * wet[n - delay]
    std::vector<double> wet(samples.size(), 0.0);
    for (size_t n = _delay; n < samples.size(); ++n) {
        wet[n] = samples[n - _delay] + _feedback * wet[n - _delay];
    }
    for (size_t n = 0; n < samples.size(); ++n) {
        samples[n] = static_cast<float>(samples[n] + _mix * wet[n]);
    }
}

}  // namespace Kiln::Synth
