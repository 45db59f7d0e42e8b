#pragma once
// A map from key to a list of values. A key is present only while its list is not empty after
// a removal; Add(key, values) may store an empty list.
//
// Misuse by the caller (adding a key twice, reading an absent key, asking for the empty instance
// of other types) is logged as an error and changes nothing.

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Kiln::Utility {

template <class TKey, class TValue>
class ListDictionary {
public:
    using List = std::vector<TValue>;
    using Map = std::unordered_map<TKey, List>;
    using Pointer = std::shared_ptr<ListDictionary>;

    void Add(const TKey& key, TValue value) { _dic[key].push_back(std::move(value)); }
    // False, with an error line and changing nothing, when the key is already there.
    bool Add(const TKey& key, List values) {
        if (_dic.emplace(key, std::move(values)).second)
            return true;
        Engine::Log::Error("ListDictionary: the key " + KeyText(key) + " was added again");
        return false;
    }
    // The number of values removed; the key goes when its list ends up empty.
    size_t Remove(const TKey& key, const TValue& value) {
        const auto found = _dic.find(key);
        if (found == _dic.end())
            return 0;
        List& list = found->second;
        const auto removed = static_cast<size_t>(std::erase(list, value));
        if (list.empty())
            _dic.erase(found);
        return removed;
    }
    bool Remove(const TKey& key) { return _dic.erase(key) > 0; }
    // Removes every value equal to one of `values`; true when anything was removed.
    bool RemovePair(const TKey& key, const List& values) {
        const auto found = _dic.find(key);
        if (found == _dic.end())
            return false;
        List& list = found->second;
        const auto removed = std::erase_if(list, [&](const TValue& v) {
            return std::find(values.begin(), values.end(), v) != values.end();
        });
        if (list.empty())
            _dic.erase(found);
        return removed > 0;
    }
    bool ContainsKey(const TKey& key) const { return _dic.contains(key); }
    // The list is not compared.
    bool ContainsPair(const TKey& key, const List&) const { return ContainsKey(key); }
    // None for an absent key.
    const List* TryGetValue(const TKey& key) const {
        const auto found = _dic.find(key);
        return found == _dic.end() ? nullptr : &found->second;
    }
    // The key's list; for an absent key an error line and the shared empty list. Callers that
    // do not know the key is there ask TryGetValue.
    const List& operator[](const TKey& key) const {
        if (const List* list = TryGetValue(key))
            return *list;
        Engine::Log::Error("ListDictionary: no list for the key " + KeyText(key));
        static const List none;
        return none;
    }
    void Set(const TKey& key, List values) { _dic[key] = std::move(values); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dic.size());
        for (const auto& [key, list] : _dic)
            keys.push_back(key);
        return keys;
    }
    std::vector<List> Values() const {
        std::vector<List> values;
        values.reserve(_dic.size());
        for (const auto& [key, list] : _dic)
            values.push_back(list);
        return values;
    }
    size_t Count() const { return _dic.size(); }
    void Clear() { _dic.clear(); }
    bool IsReadOnly() const { return false; }
    typename Map::const_iterator begin() const { return _dic.begin(); }
    typename Map::const_iterator end() const { return _dic.end(); }
    // Copying the pairs into an array is refused when compiling: iterate instead.
    template <class Array>
    void CopyTo(Array& array, size_t index) const = delete;

    static const Pointer& Empty() {
        static const Pointer empty = std::make_shared<ListDictionary>();
        return empty;
    }
    // The same shared instance, asked for by type: other types than this map's are an error.
    static const Pointer& Empty(const std::type_info& typeKey, const std::type_info& typeValue) {
        if (typeKey != typeid(TKey) || typeValue != typeid(TValue)) {
            Engine::Log::Error(std::string("ListDictionary: the empty map of other types (") +
                               typeKey.name() + ", " + typeValue.name() + ") was asked for");
        }
        return Empty();
    }
    static const Pointer& EmptyIfNull(const Pointer& dic) { return dic ? dic : Empty(); }
    static void Add(Pointer& dic, const TKey& key, TValue value) {
        if (!dic)
            dic = std::make_shared<ListDictionary>();
        dic->Add(key, std::move(value));
    }
    static bool Remove(Pointer& dic, const TKey& key) { return dic && dic->Remove(key); }
    static void Clear(Pointer& dic) {
        if (dic == Empty()) {
            dic.reset();
        } else if (dic) {
            dic->Clear();
        }
    }

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (fmt::is_formattable<TKey>::value) {
            return fmt::format("\"{}\"", key);
        } else {
            return "(not printable)";
        }
    }

    Map _dic;
};

}  // namespace Kiln::Utility
