#pragma once
// The progress of a preload as its caller sees it: done, and the record (none when it could not
// be produced) or the records in key order.

#include <memory>
#include <vector>

namespace Kiln::Master {

template <class TValue>
struct Preload {
    bool done = false;
    std::shared_ptr<const TValue> record;
};

template <class TValue>
struct PreloadAll {
    bool done = false;
    std::vector<std::shared_ptr<const TValue>> records;
};

}  // namespace Kiln::Master
