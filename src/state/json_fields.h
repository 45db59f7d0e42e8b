#pragma once
// Readers of one member of a stored JSON object. A missing member leaves the target as it is
// (the new-game default); a member of the wrong type or out of range fails the whole document.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kiln::SaveData::JsonFields {

using Json = nlohmann::json;

bool Read(const Json& object, const char* key, bool& target);
bool Read(const Json& object, const char* key, int& target);
bool Read(const Json& object, const char* key, int64_t& target);
bool Read(const Json& object, const char* key, std::string& target);
// null reads as no value, distinct from "".
bool Read(const Json& object, const char* key, std::optional<std::string>& target);
bool Read(const Json& object, const char* key, std::vector<int>& target);

// A string member with no value is written as null.
nlohmann::ordered_json Write(const std::optional<std::string>& value);

// The object member `key`, or none when absent; `ok` turns false when it is not an object.
const Json* ReadObject(const Json& object, const char* key, bool& ok);

// One stored member: its key in the document and the member it is read into and written from.
template <class Record, class Value>
struct Field {
    const char* key;
    Value Record::*member;
};

template <class Record, class Value>
constexpr Field<Record, Value> Member(const char* key, Value Record::*member) {
    return {key, member};
}

template <class Value>
nlohmann::ordered_json Write(const Value& value) {
    return value;
}

// A record's fields, each named once, in the order the document lists them.
template <class Record, class... Values>
nlohmann::ordered_json WriteAll(const Record& record,
                                const std::tuple<Field<Record, Values>...>& fields) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) { ((json[field.key] = Write(record.*field.member)), ...); },
        fields);
    return json;
}

// In table order, stopping at the first member that fails.
template <class Record, class... Values>
bool ReadAll(const Json& object, Record& record,
             const std::tuple<Field<Record, Values>...>& fields) {
    return std::apply(
        [&](const auto&... field) {
            return (Read(object, field.key, record.*field.member) && ...);
        },
        fields);
}

}  // namespace Kiln::SaveData::JsonFields
