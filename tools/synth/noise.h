#pragma once
// White noise from a fixed seed, so the same song always renders the same bytes.

#include <cstdint>

namespace Kiln::Synth {

class Noise {
public:
    explicit Noise(uint32_t seed);
    // The next sample, from -1 to 1.
    double Next();

private:
    uint32_t _state;
};

}  // namespace Kiln::Synth
