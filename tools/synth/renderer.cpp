/*
 * Renders each instrument to its own track, sums the tracks and finishes the mix. A track collects
 * its notes' voices, then loses its offset, then gets its echo. All tracks share one length, the
 * song plus the longest tail, so nothing that rings on is cut before the end is dealt with: a loop
 * folds it back onto the start, anything else trims it. Normalising comes last, because folding
 * can raise the peak.
 */
#include "synth/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "synth/echo.h"
#include "synth/state_variable_filter.h"
#include "synth/voice.h"

namespace Kiln::Synth {
namespace {

// An instrument with zero echo beats gets a delay of 0, which Echo treats as off.
Echo EchoOf(const Instrument& instrument, const Song& song, double sampleRate) {
    const auto delay =
        static_cast<size_t>(std::llround(instrument.echoBeats * song.BeatSeconds() * sampleRate));
    return Echo(delay, instrument.echoFeedback, instrument.echoMix);
}

size_t SampleAt(int64_t step, const Song& song, double sampleRate) {
    return static_cast<size_t>(
        std::llround(static_cast<double>(step) * song.StepSeconds() * sampleRate));
}

// Pulse waves carry a DC offset that would thump at every note; 20 Hz is below anything we play.
void RemoveOffset(std::span<float> samples, double sampleRate) {
    StateVariableFilter highPass(FilterKind::HighPass, 0.707);
    for (float& sample : samples) {
        sample = static_cast<float>(highPass.Process(sample, 20.0, sampleRate));
    }
}

void FoldTailOntoStart(std::vector<float>& samples, size_t loopLength) {
    // The modulo lets a tail longer than the loop wrap several times: with a loop of 100, sample
    // 250 lands on 50. The loop length must not be zero.
    for (size_t n = loopLength; n < samples.size(); ++n) {
        samples[n % loopLength] += samples[n];
    }
    samples.resize(loopLength);
}

void TrimSilence(std::vector<float>& samples, double sampleRate) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    // A thousandth of the peak is 60 dB below it. In a silent buffer the threshold is 0 and every
    // sample meets it, so the result is empty.
    const float threshold = peak * 0.001f;
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= threshold) {
        --end;
    }
    samples.resize(end);
    // Five milliseconds, 220 samples at 44100 Hz, or the whole sound if it is shorter. The last
    // sample is multiplied by 0, so the cut does not click.
    const size_t fade = std::min(end, static_cast<size_t>(0.005 * sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Normalize(std::vector<float>& samples, double peakDecibels) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    // A silent mix is left as it is, since the scale below divides by the peak.
    if (peak <= 0.0f) {
        return;
    }
    const auto scale = static_cast<float>(std::pow(10.0, peakDecibels / 20.0) / peak);
    for (float& sample : samples) {
        sample *= scale;
    }
}

}  // namespace

Renderer::Renderer(double sampleRate) : _sampleRate(sampleRate) {}

std::vector<float> Renderer::RenderInstrument(const Song& song, int instrument,
                                              size_t length) const {
    std::vector<float> track(length, 0.0f);
    const Instrument& sound = song.instruments[static_cast<size_t>(instrument)];
    for (size_t index = 0; index < song.notes.size(); ++index) {
        const Note& note = song.notes[index];
        if (note.instrument != instrument) {
            continue;
        }
        const double gate = static_cast<double>(note.lengthSteps) * song.StepSeconds();
        // Seeded by position in the song, so editing one voice leaves the noise of others alone.
        const auto seed = static_cast<uint32_t>(index * 2654435761u + 1u);
        Voice voice(sound, note.pitch, note.velocity, gate, _sampleRate, seed);
        const size_t start = SampleAt(note.startStep, song, _sampleRate);
        // A start past the end is clamped to an empty span, because subspan must not begin beyond
        // the track.
        voice.AddTo(std::span<float>(track).subspan(std::min(start, length)));
    }
    RemoveOffset(track, _sampleRate);
    EchoOf(sound, song, _sampleRate).Process(track);
    return track;
}

std::vector<float> Renderer::Render(const Song& song) const {
    const size_t songLength = SampleAt(song.lengthSteps, song, _sampleRate);
    size_t tail = 0;
    for (const Instrument& instrument : song.instruments) {
        const auto release = static_cast<size_t>(std::ceil(instrument.release * _sampleRate));
        // Release and echo add up, as the echo still repeats the last of the release. The largest
        // sum over the instruments serves them all.
        tail = std::max(tail, release + EchoOf(instrument, song, _sampleRate).TailSamples());
    }
    const size_t length = songLength + tail + static_cast<size_t>(0.1 * _sampleRate);

    std::vector<float> mix(length, 0.0f);
    for (size_t instrument = 0; instrument < song.instruments.size(); ++instrument) {
        const std::vector<float> track =
            RenderInstrument(song, static_cast<int>(instrument), length);
        for (size_t n = 0; n < length; ++n) {
            mix[n] += track[n];
        }
    }
    // A loop of zero length takes the other branch, which keeps the modulo in the fold from
    // dividing by zero.
    if (song.loop && songLength > 0) {
        FoldTailOntoStart(mix, songLength);
    } else {
        TrimSilence(mix, _sampleRate);
    }
    Normalize(mix, song.peakDecibels);
    return mix;
}

}  // namespace Kiln::Synth
