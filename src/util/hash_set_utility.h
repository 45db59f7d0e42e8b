#pragma once
// Null-safe helpers over sets held by shared pointer, as ListUtility does for lists.

#include <memory>
#include <unordered_set>

namespace Kiln::Utility {

class HashSetUtility {
public:
    template <class T>
    using Set = std::shared_ptr<std::unordered_set<T>>;

    template <class T>
    static const Set<T>& Empty() {
        static const Set<T> empty = std::make_shared<std::unordered_set<T>>();
        return empty;
    }
    // True when the value was new.
    template <class T>
    static bool Add(Set<T>& set, const T& value) {
        if (!set)
            set = std::make_shared<std::unordered_set<T>>();
        return set->insert(value).second;
    }
    template <class T>
    static bool Remove(Set<T>& set, const T& value) {
        return set && set->erase(value) > 0;
    }
    template <class T>
    static void Clear(Set<T>& set) {
        if (set == Empty<T>()) {
            set.reset();
        } else if (set) {
            set->clear();
        }
    }
};

}  // namespace Kiln::Utility
