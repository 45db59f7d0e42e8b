#pragma once
// A resonant two-pole filter (trapezoidal state-variable form): stable while its cutoff moves.

#include "synth/song.h"

namespace Kiln::Synth {

class StateVariableFilter {
public:
    StateVariableFilter(FilterKind kind, double resonance);
    double Process(double input, double cutoff, double sampleRate);

private:
    FilterKind _kind;
    double _damping;
    double _low = 0.0;
    double _band = 0.0;
};

}  // namespace Kiln::Synth
