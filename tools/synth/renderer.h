#pragma once
// Renders a whole song to mono samples, normalised to the song's peak level.

#include <vector>

#include "synth/song.h"

namespace Kiln::Synth {

class Renderer {
public:
    explicit Renderer(double sampleRate = 44100.0);
    double SampleRate() const { return _sampleRate; }
    // A loop lasts exactly the song's steps; anything else ends when its last sound has died away.
    std::vector<float> Render(const Song& song) const;

private:
    std::vector<float> RenderInstrument(const Song& song, int instrument, size_t length) const;

    double _sampleRate;
};

}  // namespace Kiln::Synth
