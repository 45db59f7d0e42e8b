#pragma once
// Attack, decay, sustain and release of one note, as a level for any time since the note began.

namespace Kiln::Synth {

class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release, double gateSeconds);
    double Level(double seconds) const;
    // When the release has died away.
    double EndSeconds() const { return _gate + _release; }

private:
    double HeldLevel(double seconds) const;

    double _attack;
    double _decay;
    double _sustain;
    double _release;
    double _gate;
    double _releaseStart;
};

}  // namespace Kiln::Synth
