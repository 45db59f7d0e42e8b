#pragma once
// Null-safe helpers over lists held by shared pointer: an absent list acts as an empty one and is
// created on first insertion. The shared empty list must never be changed: pass a list that may
// be it to Clear first, which turns it back into none.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "util/array_utility.h"

namespace Kiln::Utility {

class ListUtility {
public:
    template <class T>
    using List = std::shared_ptr<std::vector<T>>;

    template <class T>
    static const List<T>& Empty() {
        static const List<T> empty = std::make_shared<std::vector<T>>();
        return empty;
    }
    template <class T>
    static const List<T>& EmptyIfNull(const List<T>& list) {
        return list ? list : Empty<T>();
    }
    template <class T, class V>
    static void Add(List<T>& list, V&& value) {
        if (!list)
            list = std::make_shared<std::vector<T>>();
        list->push_back(std::forward<V>(value));
    }
    template <class T, class Collection>
    static void AddRange(List<T>& list, const Collection* collection) {
        if (!list)
            list = std::make_shared<std::vector<T>>();
        if (collection)
            list->insert(list->end(), collection->begin(), collection->end());
    }
    // Removes the first equal value.
    template <class T>
    static bool Remove(List<T>& list, const T& value) {
        if (!list)
            return false;
        const auto found = std::find(list->begin(), list->end(), value);
        if (found == list->end())
            return false;
        list->erase(found);
        return true;
    }
    template <class T>
    static void Clear(List<T>& list) {
        if (list == Empty<T>()) {
            list.reset();
        } else if (list) {
            list->clear();
        }
    }
    template <class T>
    static size_t GetCount(const List<T>& list) {
        return list ? list->size() : 0;
    }
    template <class T, class Func>
    static auto Sum(const List<T>& list, Func func) {
        return ArrayUtility::Sum(list.get(), func);
    }
    template <class T, class Draw = size_t (*)(size_t)>
    static std::optional<T> Choice(const List<T>& list, Draw draw = &RandomIndex) {
        return ArrayUtility::Choice(list.get(), draw);
    }
    template <class TOrg, class TNew>
    static List<TNew> Cast(const List<TOrg>& list) {
        auto cast = ArrayUtility::Cast<TOrg, TNew>(list.get());
        return cast ? std::make_shared<std::vector<TNew>>(std::move(*cast)) : nullptr;
    }
};

}  // namespace Kiln::Utility
