/*
 * Stateless templates that read arrays and never change them. Empty and EmptyIfNull return
 * references, while the others build new values or copy elements out. Where there is no element to
 * give, Last and Choice return nullopt, and Sum returns a zero value.
 */
#pragma once
// Null-safe helpers over arrays; an absent array (a null pointer) acts as an empty one.

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "util/present.h"
#include "util/random_index.h"

namespace Kiln::Utility {

class ArrayUtility {
public:
    // One shared zero-length array per element type.
    template <class T>
    static const std::vector<T>& Empty() {
        static const std::vector<T> empty;
        return empty;
    }
    template <class T>
    static const std::vector<T>& EmptyIfNull(const std::vector<T>* array) {
        // A non-null argument comes back as the same array, not a copy, so the reference lives
        // only as long as the caller's array.
        return array ? *array : Empty<T>();
    }
    template <class T>
    static std::optional<T> Last(const std::vector<T>* array) {
        if (array == nullptr || array->empty())
            return std::nullopt;
        return array->back();
    }
    template <class TOrg, class TNew>
    static std::optional<std::vector<TNew>> Cast(const std::vector<TOrg>* array) {
        // Null stays apart from empty here: null gives nullopt, an empty array gives an empty
        // vector.
        if (array == nullptr)
            return std::nullopt;
        std::vector<TNew> cast;
        cast.reserve(array->size());
        for (const auto& element : *array)
            cast.push_back(static_cast<TNew>(element));
        return cast;
    }
    // A one-element array gives its element without drawing.
    template <class T, class Draw = size_t (*)(size_t)>
    static std::optional<T> Choice(const std::vector<T>* array, Draw draw = &RandomIndex) {
        // This must come before the draw, because RandomIndex needs a count above 0.
        if (array == nullptr || array->empty())
            return std::nullopt;
        if (array->size() == 1)
            return array->front();
        // The drawn index is not checked, so a custom draw must return less than the size it is
        // given.
        return (*array)[draw(array->size())];
    }
    template <class T>
    static std::vector<std::string> GetNames(const std::vector<T>& values) {
        std::vector<std::string> names;
        names.reserve(values.size());
        for (const auto& value : values)
            names.push_back(fmt::format("{}", value));
        return names;
    }
    // Over the elements that are present (not null).
    template <class T, class Func>
    static auto Sum(const std::vector<T>* array, Func func) {
        // The total has the type func returns, which must be a plain value: a func returning int
        // adds up in int, however many elements there are.
        decltype(func(std::declval<const T&>())) sum{};
        if (array == nullptr)
            return sum;
        for (const auto& element : *array) {
            // func is not called for null elements, so it may dereference its argument.
            if (IsPresent(element))
                sum += func(element);
        }
        return sum;
    }
};

}  // namespace Kiln::Utility
