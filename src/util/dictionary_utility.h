#pragma once
// Null-safe helpers over maps held by shared pointer, as ListUtility does for lists.

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/log/log.h"

namespace Kiln::Utility {

class DictionaryUtility {
public:
    template <class K, class T>
    using Dictionary = std::shared_ptr<std::unordered_map<K, T>>;

    // One shared empty map per key and value type.
    template <class K, class T>
    static const Dictionary<K, T>& Empty() {
        static const Dictionary<K, T> empty = std::make_shared<std::unordered_map<K, T>>();
        return empty;
    }
    template <class K, class T>
    static const Dictionary<K, T>& EmptyIfNull(const Dictionary<K, T>& dic) {
        return dic ? dic : Empty<K, T>();
    }
    // False, with an error line and changing nothing, when the key is already there.
    template <class K, class T>
    static bool Add(Dictionary<K, T>& dic, const K& key, T value) {
        if (!dic)
            dic = std::make_shared<std::unordered_map<K, T>>();
        if (dic->emplace(key, std::move(value)).second)
            return true;
        Engine::Log::Error("DictionaryUtility: a key that is already there was added again");
        return false;
    }
    template <class K, class T>
    static bool Remove(Dictionary<K, T>& dic, const K& key) {
        return dic && dic->erase(key) > 0;
    }
    template <class K, class T>
    static void Clear(Dictionary<K, T>& dic) {
        if (dic == Empty<K, T>()) {
            dic.reset();
        } else if (dic) {
            dic->clear();
        }
    }
    template <class K, class T>
    static bool ContainsKey(const Dictionary<K, T>& dic, const K& key) {
        return dic && dic->contains(key);
    }
    template <class K, class T>
    static std::optional<T> TryGetValue(const Dictionary<K, T>& dic, const K& key) {
        if (!dic)
            return std::nullopt;
        const auto found = dic->find(key);
        if (found == dic->end())
            return std::nullopt;
        return found->second;
    }
};

}  // namespace Kiln::Utility
