#pragma once

#include <cstddef>

namespace Kiln::Utility {

// A uniformly drawn index in [0, count), from one process-wide generator; count must be > 0.
size_t RandomIndex(size_t count);

}  // namespace Kiln::Utility
