#pragma once
// The parameters a controller is created with: string keys to dynamically typed values.
//
// Values are one of: text (booleans travel as "true"/"false"), a single-precision float, a
// JSON number (double), a JSON boolean, a controller class, a nested dictionary, a list (JSON
// arrays), or a shared reference to any object (the game's master records). A shared reference
// is read back with exactly the type it was stored as, so each key documents that type.
//
// Dictionaries are passed as `Parameters`, a shared pointer: a controller keeps the very object
// its caller built, and the page history hands the same object back when a page is re-created.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/controller_class.h"

class ParameterDictionary;
using Parameters = std::shared_ptr<ParameterDictionary>;

class SharedReference {
public:
    template <class T>
    explicit SharedReference(std::shared_ptr<T> object)
        : _object(std::shared_ptr<const T>(std::move(object))), _type(typeid(const T)) {}

    // None unless it was stored as a `T` (const or not).
    template <class T>
    std::shared_ptr<const T> As() const {
        if (_type != std::type_index(typeid(const T)))
            return nullptr;
        return std::static_pointer_cast<const T>(_object);
    }

private:
    std::shared_ptr<const void> _object;
    std::type_index _type;
};

struct ParameterList;

using ParameterValue = std::variant<std::string, float, double, bool, ControllerClass, Parameters,
                                    std::shared_ptr<ParameterList>, SharedReference>;

struct ParameterList {
    std::vector<ParameterValue> items;
};

class ParameterDictionary {
public:
    static Parameters New() { return std::make_shared<ParameterDictionary>(); }

    void Set(std::string_view key, ParameterValue value);
    void Set(std::string_view key, const char* text) {
        Set(key, ParameterValue(std::string(text)));
    }
    // Any other shared object becomes a shared reference; dictionaries and lists stay themselves.
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, ParameterDictionary> &&
             !std::is_same_v<std::remove_const_t<T>, ParameterList>) void Set(std::string_view key,
                                                                              std::shared_ptr<T>
                                                                                  object) {
        Set(key, ParameterValue(SharedReference(std::move(object))));
    }
    bool Remove(std::string_view key);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const ParameterValue* Find(std::string_view key) const;
    size_t Size() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }

    // Each getter gives none when the key is missing or holds another kind of value.
    std::optional<std::string> GetString(std::string_view key) const;
    // A float, or a JSON number narrowed to float.
    std::optional<float> GetFloat(std::string_view key) const;
    // The texts "true" and "false" (any letter case), or a JSON boolean.
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<ControllerClass> GetClass(std::string_view key) const;
    Parameters GetDictionary(std::string_view key) const;
    template <class T>
    std::shared_ptr<const T> GetShared(std::string_view key) const {
        const auto* value = Find(key);
        const auto* reference = value ? std::get_if<SharedReference>(value) : nullptr;
        return reference ? reference->As<T>() : nullptr;
    }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::map<std::string, ParameterValue, std::less<>> _values;
};
