#pragma once
// A song as the renderer sees it: instruments and every note laid out on a grid of steps.

#include <cstdint>
#include <string>
#include <vector>

namespace Kiln::Synth {

enum class Wave { Sine, Triangle, Saw, Pulse };
enum class FilterKind { None, LowPass, HighPass, BandPass };

struct Instrument {
    std::string name;
    Wave wave = Wave::Triangle;
    double pulseWidth = 0.5;
    // Share of white noise mixed into the tone: 0 is pure tone, 1 pure noise (drums).
    double noise = 0.0;
    // A second oscillator this many cents above the first widens pads and leads.
    double detuneCents = 0.0;
    // Seconds, except sustain, which is a level from 0 to 1.
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    FilterKind filter = FilterKind::None;
    double cutoff = 20000.0;
    double resonance = 0.707;
    // Hertz added to the cutoff at full envelope level, for plucks and brass.
    double cutoffEnvelope = 0.0;
    // The pitch starts at this ratio of the note and settles with the time constant (seconds):
    // a ratio above 1 makes the drop of a kick drum, below 1 a rising chirp.
    double sweepRatio = 1.0;
    double sweepTime = 0.0;
    double vibratoSemitones = 0.0;
    double vibratoRate = 0.0;
    double vibratoDelay = 0.0;
    double echoBeats = 0.0;
    double echoFeedback = 0.0;
    double echoMix = 0.0;
    double gain = 0.5;
    // The pitch of a hit written as "x" (MIDI note number).
    double basePitch = 60.0;
};

struct Note {
    int instrument = 0;  // index into Song::instruments
    int64_t startStep = 0;
    int64_t lengthSteps = 1;
    double pitch = 60.0;  // MIDI note number
    double velocity = 0.8;
};

struct Song {
    double tempo = 120.0;  // beats per minute
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    // A loop folds the sound that rings past the end back onto the start, so it repeats seamlessly.
    bool loop = false;
    double peakDecibels = -3.0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    int64_t lengthSteps = 0;

    double StepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
    double BeatSeconds() const { return 60.0 / tempo; }
};

}  // namespace Kiln::Synth
