/*
 * Renders one note sample by sample and adds it to a buffer. For each sample the pitch, with sweep
 * and vibrato, drives the oscillators; their tone is mixed with noise, filtered and scaled by the
 * envelope, whose level also moves the cutoff. The instrument is held by reference and must
 * outlive the voice.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kiln::Synth {
namespace {

// Note 69 is 440 Hz and 12 semitones double it, so note 81 gives 880.
double FrequencyOf(double midiPitch) {
    return 440.0 * std::exp2((midiPitch - 69.0) / 12.0);
}

}  // namespace

Voice::Voice(const Instrument& instrument, double pitch, double velocity, double gateSeconds,
             double sampleRate, uint32_t noiseSeed)
    : _instrument(instrument),
      _frequency(FrequencyOf(pitch)),
      _amplitude(instrument.gain * velocity),
      _sampleRate(sampleRate),
      _envelope(instrument.attack, instrument.decay, instrument.sustain, instrument.release,
                gateSeconds),
      _main(instrument.wave, instrument.pulseWidth),
      _detuned(instrument.wave, instrument.pulseWidth),
      _noise(noiseSeed),
      _filter(instrument.filter, instrument.resonance) {}

size_t Voice::LengthSamples() const {
    return static_cast<size_t>(std::ceil(_envelope.EndSeconds() * _sampleRate));
}

double Voice::FrequencyAt(double seconds) const {
    double frequency = _frequency;
    // The factor starts at the ratio and falls towards 1: with a ratio of 3 it is 3 at the start
    // and 1 + 2 / e, about 1.74, after sweepTime.
    if (_instrument.sweepTime > 0.0) {
        frequency *=
            1.0 + (_instrument.sweepRatio - 1.0) * std::exp(-seconds / _instrument.sweepTime);
    }
    if (_instrument.vibratoSemitones > 0.0 && seconds > _instrument.vibratoDelay) {
        const double since = seconds - _instrument.vibratoDelay;
        // Fade the vibrato in, as a singer would, instead of switching it on.
        const double depth = _instrument.vibratoSemitones * std::min(1.0, since / 0.2);
        const double wobble = std::sin(2.0 * std::numbers::pi * _instrument.vibratoRate * since);
        frequency *= std::exp2(depth * wobble / 12.0);
    }
    return frequency;
}

// The filter keeps its state between calls, so render a voice once.
void Voice::AddTo(std::span<float> out) {
    const size_t count = std::min(LengthSamples(), out.size());
    const double detuneRatio = std::exp2(_instrument.detuneCents / 1200.0);
    for (size_t n = 0; n < count; ++n) {
        const double seconds = static_cast<double>(n) / _sampleRate;
        const double frequency = FrequencyAt(seconds);
        double tone = _main.Next(frequency, _sampleRate);
        if (_instrument.detuneCents != 0.0) {
            // Halving keeps two oscillators at the level of one.
            tone = 0.5 * (tone + _detuned.Next(frequency * detuneRatio, _sampleRate));
        }
        const double noise = _instrument.noise > 0.0 ? _noise.Next() : 0.0;
        const double source = (1.0 - _instrument.noise) * tone + _instrument.noise * noise;
        const double level = _envelope.Level(seconds);
        // This can fall below 0; Tune then holds it at 10 Hz.
        const double cutoff = _instrument.cutoff + _instrument.cutoffEnvelope * level;
        const double shaped = _filter.Process(source, cutoff, _sampleRate);
        out[n] = static_cast<float>(out[n] + _amplitude * level * shaped);
    }
}

}  // namespace Kiln::Synth
