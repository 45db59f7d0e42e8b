#pragma once
// A resonant two-pole filter (trapezoidal state-variable form): stable while its cutoff moves.

#include "synth/song.h"

namespace Kiln::Synth {

class StateVariableFilter {
public:
    StateVariableFilter(FilterKind kind, double resonance);
    double Process(double input, double cutoff, double sampleRate);

private:
    void Tune(double cutoff, double sampleRate);

    FilterKind _kind;
    double _damping;
    // The coefficients of the last cutoff: most filters never move, and tan() is the costly part.
    double _cutoff = -1.0;
    double _a1 = 0.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
    double _low = 0.0;
    double _band = 0.0;
};

}  // namespace Kiln::Synth
