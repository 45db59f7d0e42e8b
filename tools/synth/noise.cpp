#include "synth/noise.h"

namespace Kiln::Synth {

// xorshift32 has no zero state to fall into as long as it never starts there.
Noise::Noise(uint32_t seed) : _state(seed == 0 ? 0x9E3779B9u : seed) {}

double Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<double>(_state) / 2147483648.0 - 1.0;
}

}  // namespace Kiln::Synth
