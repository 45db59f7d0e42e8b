/*
 * Reads one record from MessagePack bytes without building an object tree: msgpack::parse calls
 * the visit, start and end methods, which track the position and pass values to OnScalar and
 * OnContainerStart. Those two place a value by comparing _depth, the number of open containers,
 * with _recordLevel, the depth at which the record map opens. A key sets _field, the value after
 * it goes into that slot of the caller's values, and the end of the value clears _field. A
 * callback that returns false stops the parse, and the first error is kept in _outcome.
 */
#include "master/record_visitor.h"

#include <limits>

#include <fmt/format.h>
#include <msgpack.hpp>

namespace Kiln::Entities::Forms {

namespace {
// The qualified type name is appended directly after the colons.
constexpr std::string_view UnionErrorText = "Invalid Union data was detected. Type:global::";
}

RecordVisitor::Outcome RecordVisitor::Read(std::span<const uint8_t> bytes,
                                           const RecordLayoutView& layout, FieldValues& values) {
    RecordVisitor visitor(values);
    visitor._layout = &layout;
    return visitor.Run(bytes);
}

RecordVisitor::Outcome RecordVisitor::ReadUnion(std::span<const uint8_t> bytes,
                                                std::string_view unionName,
                                                std::span<const RecordLayoutView> alternatives,
                                                FieldValues& values) {
    RecordVisitor visitor(values);
    visitor._isUnion = true;
    visitor._unionName = unionName;
    visitor._alternatives = alternatives;
    // The union array opens at depth 0, so the record map opens at 1 and its keys and values sit
    // at 2.
    visitor._recordLevel = 1;
    return visitor.Run(bytes);
}

RecordVisitor::Outcome RecordVisitor::Run(std::span<const uint8_t> bytes) {
    // Clearing first means that a key missing from the file leaves an empty slot, not a value from
    // an earlier read.
    for (auto& value : _values)
        value = FieldValue{};
    size_t offset = 0;
    const bool parsed =
        msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, *this);
    if (!parsed && _outcome.error.empty())
        _outcome.error = "the record file is malformed";
    // The record map may have opened before a later value failed, and a half-filled record must
    // not be built.
    if (!_outcome.error.empty())
        _outcome.hasRecord = false;
    return _outcome;
}

// Returns false so that a callback can report and stop in one statement. A later message never
// replaces the first.
bool RecordVisitor::Fail(std::string message) {
    if (_outcome.error.empty())
        _outcome.error = std::move(message);
    return false;
}

// Needs _layout set and _field at 0 or above, which the callers have checked.
bool RecordVisitor::FailField(std::string_view problem) {
    return Fail(fmt::format("{}: the value of \"{}\" {}", _layout->typeName,
                            _layout->fields[static_cast<size_t>(_field)].key, problem));
}

// In a union this holds only within the second element, and only after a known tag has chosen the
// layout.
bool RecordVisitor::RecordActive() const {
    return _layout != nullptr && (!_isUnion || _unionElement == 1);
}

// Negative integers arrive with unsignedValue 0, so without the sign test a tag of -1 would pass
// as tag 0.
bool RecordVisitor::OnUnionTag(ValueForm form, uint64_t unsignedValue, bool negative) {
    if (form != ValueForm::Integer)
        return Fail(fmt::format("{}: the union tag is not an integer", ClassNameOf(_unionName)));
    // An unknown tag leaves _layout unset, so the second element is skipped whole.
    if (!negative && unsignedValue < _alternatives.size()) {
        _outcome.tag = static_cast<int>(unsignedValue);
        _layout = &_alternatives[unsignedValue];
    }
    return true;
}

bool RecordVisitor::OnScalar(ValueForm form, std::string_view text, int64_t signedValue,
                             uint64_t unsignedValue, bool negative) {
    // The outer union levels must be handled first: RecordActive() is false there, so a bare 5
    // would otherwise pass as no record.
    if (_isUnion && _depth == 0) {
        if (form == ValueForm::Nil)
            return true;
        return Fail(fmt::format("{}{}", UnionErrorText, _unionName));
    }
    if (_isUnion && _depth == 1 && _unionElement == 0) {
        return OnUnionTag(form, unsignedValue, negative);
    }
    if (!RecordActive())
        return true;
    if (_depth == _recordLevel) {
        if (form == ValueForm::Nil)
            return true;
        return Fail(fmt::format("{}: a record must be a map", _layout->typeName));
    }
    if (_depth != _recordLevel + 1)
        return true;  // inside a skipped value
    if (_inKey) {
        if (form != ValueForm::Text) {
            return Fail(fmt::format("{}: a key is not a string", _layout->typeName));
        }
        // Reset before the search, so an unknown key leaves -1 and its value is skipped.
        _field = -1;
        for (size_t i = 0; i < _layout->fields.size(); ++i) {
            if (_layout->fields[i].key == text) {
                _field = static_cast<int>(i);
                break;
            }
        }
        return true;
    }
    if (_field < 0)
        return true;
    return AssignField(form, text, signedValue, unsignedValue, negative);
}

bool RecordVisitor::AssignField(ValueForm form, std::string_view text, int64_t signedValue,
                                uint64_t unsignedValue, bool negative) {
    // A repeated key overwrites its slot, so the last value stands.
    FieldValue& value = _values[static_cast<size_t>(_field)];
    const FieldKind kind = _layout->fields[static_cast<size_t>(_field)].kind;
    if (kind == FieldKind::Text) {
        if (form == ValueForm::Nil) {
            value.text.reset();
        } else if (form == ValueForm::Text) {
            value.text.emplace(text);
        } else {
            return FailField("is not a string");
        }
        return true;
    }
    if (form != ValueForm::Integer)
        return FailField("is not an integer");
    const bool wide = kind == FieldKind::Int64;
    const int64_t lowest =
        wide ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int32_t>::min();
    const uint64_t highest = wide ? uint64_t{std::numeric_limits<int64_t>::max()}
                                  : uint64_t{std::numeric_limits<int32_t>::max()};
    // Only one of the two numbers carries the value, chosen by the sign. For Int32, 2147483648 is
    // above highest and refused, while -2147483648 equals lowest and is kept.
    if (negative ? signedValue < lowest : unsignedValue > highest) {
        return FailField(wide ? "does not fit a 64-bit integer" : "does not fit a 32-bit integer");
    }
    value.number = negative ? signedValue : static_cast<int64_t>(unsignedValue);
    return true;
}

bool RecordVisitor::OnContainerStart(bool isMap, uint32_t count) {
    if (_depth >= MaxDepth)
        return Fail("the record file is nested too deeply");
    // The old depth is the container's own level; its contents are at the new one.
    const int depth = _depth++;
    if (_isUnion && depth == 0) {
        if (isMap || count != 2)
            return Fail(fmt::format("{}{}", UnionErrorText, _unionName));
        return true;
    }
    if (_isUnion && depth == 1 && _unionElement == 0)
        return OnUnionTag(ValueForm::Other, 0, false);
    if (!RecordActive())
        return true;
    if (depth == _recordLevel) {
        if (!isMap)
            return Fail(fmt::format("{}: a record must be a map", _layout->typeName));
        // Set as soon as the map opens, so an empty map still counts as a record, with its slots
        // left empty.
        _outcome.hasRecord = true;
        return true;
    }
    if (depth == _recordLevel + 1) {
        if (_inKey)
            return Fail(fmt::format("{}: a key is not a string", _layout->typeName));
        // A container under an unknown key falls through; its contents lie deeper and are ignored.
        if (_field >= 0)
            return FailField(isMap ? "is a map" : "is an array");
    }
    return true;
}

bool RecordVisitor::visit_nil() {
    return OnScalar(ValueForm::Nil);
}
bool RecordVisitor::visit_boolean(bool) {
    return OnScalar(ValueForm::Other);
}
bool RecordVisitor::visit_positive_integer(uint64_t v) {
    return OnScalar(ValueForm::Integer, {}, 0, v, false);
}
bool RecordVisitor::visit_negative_integer(int64_t v) {
    return OnScalar(ValueForm::Integer, {}, v, 0, true);
}
bool RecordVisitor::visit_float32(float) {
    return OnScalar(ValueForm::Other);
}
bool RecordVisitor::visit_float64(double) {
    return OnScalar(ValueForm::Other);
}
bool RecordVisitor::visit_str(const char* v, uint32_t size) {
    return OnScalar(ValueForm::Text, std::string_view(v, size));
}
bool RecordVisitor::visit_bin(const char*, uint32_t) {
    return OnScalar(ValueForm::Other);
}
bool RecordVisitor::visit_ext(const char*, uint32_t) {
    return OnScalar(ValueForm::Other);
}

bool RecordVisitor::start_array(uint32_t count) {
    return OnContainerStart(false, count);
}
bool RecordVisitor::start_map(uint32_t count) {
    return OnContainerStart(true, count);
}
bool RecordVisitor::end_array() {
    --_depth;
    return true;
}
bool RecordVisitor::end_map() {
    --_depth;
    return true;
}

bool RecordVisitor::start_array_item() {
    // Counts the union array's own items, 0 for the tag and 1 for the record. Arrays further in
    // have a greater _depth.
    if (_isUnion && _depth == 1)
        ++_unionElement;
    return true;
}

bool RecordVisitor::start_map_key() {
    // Maps inside skipped values are deeper, so their keys leave _inKey alone.
    if (_depth == _recordLevel + 1)
        _inKey = true;
    return true;
}
bool RecordVisitor::end_map_key() {
    if (_depth == _recordLevel + 1)
        _inKey = false;
    return true;
}
bool RecordVisitor::end_map_value() {
    // A nested container has already lowered _depth on closing, so this matches the record's own
    // values whatever they held.
    if (_depth == _recordLevel + 1)
        _field = -1;
    return true;
}

// The parser reports broken bytes here before it returns false, so Run finds this message and does
// not use its general one.
void RecordVisitor::parse_error(size_t, size_t errorOffset) {
    Fail(fmt::format("the record file is malformed at byte {}", errorOffset));
}
void RecordVisitor::insufficient_bytes(size_t, size_t errorOffset) {
    Fail(fmt::format("the record file ends early at byte {}", errorOffset));
}

}  // namespace Kiln::Entities::Forms
