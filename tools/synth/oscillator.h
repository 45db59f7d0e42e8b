#pragma once
// A band-limited oscillator: saw and pulse edges are smoothed (polyBLEP) so high notes stay clean.

#include "synth/song.h"

namespace Kiln::Synth {

class Oscillator {
public:
    Oscillator(Wave wave, double pulseWidth);
    // The next sample, from -1 to 1, at the given frequency.
    double Next(double frequency, double sampleRate);

private:
    Wave _wave;
    double _pulseWidth;
    double _phase = 0.0;
};

}  // namespace Kiln::Synth
