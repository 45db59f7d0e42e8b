#pragma once
// One sounding note of an instrument: oscillators and noise, shaped by the envelope and filter.

#include <cstddef>
#include <cstdint>
#include <span>

#include "synth/envelope.h"
#include "synth/noise.h"
#include "synth/oscillator.h"
#include "synth/song.h"
#include "synth/state_variable_filter.h"

namespace Kiln::Synth {

class Voice {
public:
    Voice(const Instrument& instrument, double pitch, double velocity, double gateSeconds,
          double sampleRate, uint32_t noiseSeed);
    size_t LengthSamples() const;
    // Adds the whole note to the front of `out`; what does not fit is cut off.
    void AddTo(std::span<float> out);

private:
    double FrequencyAt(double seconds) const;

    const Instrument& _instrument;
    double _frequency;
    double _amplitude;
    double _sampleRate;
    Envelope _envelope;
    Oscillator _main;
    Oscillator _detuned;
    Noise _noise;
    StateVariableFilter _filter;
};

}  // namespace Kiln::Synth
