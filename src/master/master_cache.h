#pragma once
// One process-wide cache per key type and record type, created on first use and never cleared.

#include <map>
#include <memory>

namespace Kiln::Master {

template <class TKey, class TValue>
class MasterCache {
public:
    using Record = std::shared_ptr<const TValue>;

    static std::map<TKey, Record>& Cache() {
        static std::map<TKey, Record> cache;
        return cache;
    }
    static Record Get(const TKey& key) {
        const auto found = Cache().find(key);
        return found == Cache().end() ? nullptr : found->second;
    }
    static void Set(const TKey& key, Record value) { Cache()[key] = std::move(value); }
};

}  // namespace Kiln::Master
