#pragma once
// A feedback delay over a whole instrument's track: each repeat is `feedback` times the last.

#include <cstddef>
#include <span>

namespace Kiln::Synth {

class Echo {
public:
    Echo(size_t delaySamples, double feedback, double mix);
    // In place; the buffer must already hold room for the repeats to ring out.
    void Process(std::span<float> samples) const;
    // How long the repeats take to fall below a thousandth, in samples.
    size_t TailSamples() const;

private:
    size_t _delay;
    double _feedback;
    double _mix;
};

}  // namespace Kiln::Synth
