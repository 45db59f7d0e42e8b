/*
 * Stores the dictionary's values and reads them back by kind. The typed getters here look the key
 * up through Find and then ask the variant for the wanted alternative, so a missing key and a
 * value of another kind look the same to the caller. Only GetFloat and GetBool convert, from
 * double and from text. GetDictionary hands out the stored shared pointer, so a change made
 * through it is seen by every holder of that nested dictionary.
 */
#include "framework/parameter_dictionary.h"

namespace {

// Only `text` is folded, and only A to Z, so `lowerWord` must already be lower case: "TRUE"
// matches "true", but nothing matches "True".
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

}  // namespace

void ParameterDictionary::Set(std::string_view key, ParameterValue value) {
    // A key that is already present gets the new value; a plain insert would keep the old one.
    _values.insert_or_assign(std::string(key), std::move(value));
}

bool ParameterDictionary::Remove(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end())
        return false;
    _values.erase(found);
    return true;
}

// The pointer leads into the map: it survives changes to other keys, but not the removal of this
// one.
const ParameterValue* ParameterDictionary::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::optional<std::string> ParameterDictionary::GetString(std::string_view key) const {
    const auto* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    if (!text)
        return std::nullopt;
    return *text;
}

std::optional<float> ParameterDictionary::GetFloat(std::string_view key) const {
    const auto* value = Find(key);
    if (!value)
        return std::nullopt;
    if (const auto* single = std::get_if<float>(value))
        return *single;
    if (const auto* number = std::get_if<double>(value))
        return float(*number);
    return std::nullopt;
}

std::optional<bool> ParameterDictionary::GetBool(std::string_view key) const {
    const auto* value = Find(key);
    if (!value)
        return std::nullopt;
    if (const auto* flag = std::get_if<bool>(value))
        return *flag;
    // Any other text, such as "1" or "yes", gives none rather than false.
    if (const auto* text = std::get_if<std::string>(value)) {
        if (EqualsIgnoringCase(*text, "true"))
            return true;
        if (EqualsIgnoringCase(*text, "false"))
            return false;
    }
    return std::nullopt;
}

std::optional<ControllerClass> ParameterDictionary::GetClass(std::string_view key) const {
    const auto* value = Find(key);
    const auto* type = value ? std::get_if<ControllerClass>(value) : nullptr;
    if (!type)
        return std::nullopt;
    return *type;
}

Parameters ParameterDictionary::GetDictionary(std::string_view key) const {
    const auto* value = Find(key);
    const auto* dictionary = value ? std::get_if<Parameters>(value) : nullptr;
    return dictionary ? *dictionary : nullptr;
}
