#include "synth/envelope.h"

#include <cmath>

namespace Kiln::Synth {

Envelope::Envelope(double attack, double decay, double sustain, double release, double gateSeconds)
    : _attack(attack), _decay(decay), _sustain(sustain), _release(release), _gate(gateSeconds) {
    _releaseStart = HeldLevel(_gate);
}

double Envelope::HeldLevel(double seconds) const {
    if (seconds < _attack) {
        return seconds / _attack;
    }
    if (_decay <= 0.0) {
        return _sustain;
    }
    // Exponential like an analogue decay, about 95 % of the way after `decay` seconds.
    const double sinceAttack = seconds - _attack;
    return _sustain + (1.0 - _sustain) * std::exp(-3.0 * sinceAttack / _decay);
}

double Envelope::Level(double seconds) const {
    if (seconds < 0.0 || seconds >= EndSeconds()) {
        return 0.0;
    }
    if (seconds < _gate) {
        return HeldLevel(seconds);
    }
    // The exponential tail alone never reaches zero; the linear factor lands it there without a
    // click.
    const double t = (seconds - _gate) / _release;
    return _releaseStart * std::exp(-3.0 * t) * (1.0 - t);
}

}  // namespace Kiln::Synth
