#pragma once
// A map from key to a list of values. A key is present only while its list is not empty after
// a removal; Add(key, values) may store an empty list.

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Kiln::Utility {

template <class TKey, class TValue>
class ListDictionary {
public:
    using List = std::vector<TValue>;
    using Map = std::unordered_map<TKey, List>;
    using Pointer = std::shared_ptr<ListDictionary>;

    void Add(const TKey& key, TValue value) { _dic[key].push_back(std::move(value)); }
    // False, changing nothing, when the key is already there.
    [[nodiscard]] bool Add(const TKey& key, List values) {
        return _dic.emplace(key, std::move(values)).second;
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

    static const Pointer& Empty() {
        static const Pointer empty = std::make_shared<ListDictionary>();
        return empty;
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
    Map _dic;
};

}  // namespace Kiln::Utility
