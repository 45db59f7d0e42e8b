/*
 * Converts single JSON members with strict type checks and no coercion. The Read overloads share
 * ReadMember, which settles the missing case, and supply only the conversion; each writes its
 * target only after its checks have passed.
 */
#include "state/json_fields.h"

#include <limits>

namespace Kiln::SaveData::JsonFields {

namespace {

template <class Integer>
bool ToInteger(const Json& value, Integer& target) {
    // Unsigned values are handled first, since reading one above the int64_t range as signed would
    // wrap: 18446744073709551615 would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        // For int the limit is 2147483647, so a stored 3000000000 is refused, not truncated.
        if (number > static_cast<uint64_t>(std::numeric_limits<Integer>::max()))
            return false;
        target = static_cast<Integer>(number);
        return true;
    }
    // Refuses fractions and also 3.0, which the parser stores as floating point.
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<int64_t>();
    if (number < std::numeric_limits<Integer>::min() ||
        number > std::numeric_limits<Integer>::max())
        return false;
    target = static_cast<Integer>(number);
    return true;
}

template <class Convert>
bool ReadMember(const Json& object, const char* key, Convert&& convert) {
    const auto found = object.find(key);
    // A missing member counts as success without calling convert, which is what leaves the target
    // alone.
    return found == object.end() || convert(*found);
}

}  // namespace

bool Read(const Json& object, const char* key, bool& target) {
    return ReadMember(object, key, [&](const Json& value) {
        // The numbers 0 and 1 are not taken as booleans.
        if (!value.is_boolean())
            return false;
        target = value.get<bool>();
        return true;
    });
}

bool Read(const Json& object, const char* key, int& target) {
    return ReadMember(object, key, [&](const Json& value) { return ToInteger(value, target); });
}

bool Read(const Json& object, const char* key, int64_t& target) {
    return ReadMember(object, key, [&](const Json& value) { return ToInteger(value, target); });
}

bool Read(const Json& object, const char* key, std::string& target) {
    return ReadMember(object, key, [&](const Json& value) {
        if (!value.is_string())
            return false;
        target = value.get<std::string>();
        return true;
    });
}

bool Read(const Json& object, const char* key, std::optional<std::string>& target) {
    return ReadMember(object, key, [&](const Json& value) {
        // Null clears an earlier value, whereas a missing member keeps it.
        if (value.is_null()) {
            target.reset();
            return true;
        }
        if (!value.is_string())
            return false;
        target = value.get<std::string>();
        return true;
    });
}

bool Read(const Json& object, const char* key, std::vector<int>& target) {
    return ReadMember(object, key, [&](const Json& value) {
        if (!value.is_array())
            return false;
        // Filled apart from the target, so that [1, 2, "x"] fails without leaving 1 and 2 behind.
        std::vector<int> list;
        list.reserve(value.size());
        for (const auto& element : value) {
            int number = 0;
            if (!ToInteger(element, number))
                return false;
            list.push_back(number);
        }
        target = std::move(list);
        return true;
    });
}

nlohmann::ordered_json Write(const std::optional<std::string>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The caller sets ok beforehand, as it is only ever turned false here. Null alone does not tell
// absent from wrong type; ok does. The pointer refers into the given object and is valid only
// while that lives unchanged.
const Json* ReadObject(const Json& object, const char* key, bool& ok) {
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    if (!found->is_object()) {
        ok = false;
        return nullptr;
    }
    return &*found;
}

}  // namespace Kiln::SaveData::JsonFields
