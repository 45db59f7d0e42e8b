#pragma once
// Readers of one member of a stored JSON object. A missing member leaves the target as it is
// (the new-game default); so does a member of the wrong type or out of range, which reads false.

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

// Reads the members of one object one by one, so that a member that cannot be read costs only
// itself: it keeps its default and is named among the unread.
class Members {
public:
    explicit Members(const Json& object) : _object(object) {}

    template <class T>
    Members& Read(const char* key, T& target) {
        if (!JsonFields::Read(_object, key, target))
            _unread.emplace_back(key);
        return *this;
    }
    std::vector<std::string> TakeUnread() { return std::move(_unread); }

private:
    const Json& _object;
    std::vector<std::string> _unread;
};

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

// Every member in table order; the keys of those that could not be read.
template <class Record, class... Values>
std::vector<std::string> ReadAll(const Json& object, Record& record,
                                 const std::tuple<Field<Record, Values>...>& fields) {
    Members members(object);
    std::apply([&](const auto&... field) { (members.Read(field.key, record.*field.member), ...); },
               fields);
    return members.TakeUnread();
}

}  // namespace Kiln::SaveData::JsonFields
