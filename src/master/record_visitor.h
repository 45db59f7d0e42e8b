#pragma once
// Reads the entries of one record file straight from the bytes (msgpack-cxx's parse events),
// without building a generic object tree. Handles a plain record and the tagged union of
// records. Every malformed input ends in an error; nothing is allocated by announced sizes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "master/field_layout.h"

namespace Kiln::Entities::Forms {

struct FieldValue {
    int64_t number = 0;
    std::optional<std::string> text;
};
using FieldValues = std::array<FieldValue, MaxFields>;

class RecordVisitor {
public:
    // Deeper values are refused so hostile nesting cannot exhaust the parser's stack.
    static constexpr int MaxDepth = 64;

    struct Outcome {
        std::string error;  // empty when the bytes were well formed
        bool hasRecord = false;
        int tag = -1;  // the union tag that was read; -1 for a plain record
    };

    // Reads one record of `layout`.
    static Outcome Read(std::span<const uint8_t> bytes, const RecordLayoutView& layout,
                        FieldValues& values);
    // Reads the union [tag, record]; `alternatives[tag]` gives the record's layout.
    static Outcome ReadUnion(std::span<const uint8_t> bytes, std::string_view unionName,
                             std::span<const RecordLayoutView> alternatives, FieldValues& values);

    // msgpack-cxx visitor interface.
    bool visit_nil();
    bool visit_boolean(bool);
    bool visit_positive_integer(uint64_t v);
    bool visit_negative_integer(int64_t v);
    bool visit_float32(float);
    bool visit_float64(double);
    bool visit_str(const char* v, uint32_t size);
    bool visit_bin(const char*, uint32_t);
    bool visit_ext(const char*, uint32_t);
    bool start_array(uint32_t count);
    bool start_array_item();
    bool end_array_item() { return true; }
    bool end_array();
    bool start_map(uint32_t count);
    bool start_map_key();
    bool end_map_key();
    bool start_map_value() { return true; }
    bool end_map_value();
    bool end_map();
    void parse_error(size_t parsedOffset, size_t errorOffset);
    void insufficient_bytes(size_t parsedOffset, size_t errorOffset);
    bool referenced() const { return false; }
    void set_referenced(bool) {}

private:
    enum class ValueForm { Nil, Integer, Text, Other };

    RecordVisitor(FieldValues& values) : _values(values) {}
    Outcome Run(std::span<const uint8_t> bytes);

    bool OnScalar(ValueForm form, std::string_view text = {}, int64_t signedValue = 0,
                  uint64_t unsignedValue = 0, bool negative = false);
    bool OnContainerStart(bool isMap, uint32_t count);
    bool OnUnionTag(ValueForm form, uint64_t unsignedValue, bool negative);
    bool AssignField(ValueForm form, std::string_view text, int64_t signedValue,
                     uint64_t unsignedValue, bool negative);
    bool Fail(std::string message);
    bool FailField(std::string_view problem);
    bool RecordActive() const;

    FieldValues& _values;
    const RecordLayoutView* _layout = nullptr;
    std::string_view _unionName;
    std::span<const RecordLayoutView> _alternatives;
    bool _isUnion = false;
    int _recordLevel = 0;  // depth of the record's own map
    int _depth = 0;
    int _unionElement = -1;
    bool _inKey = false;
    int _field = -1;
    Outcome _outcome;
};

}  // namespace Kiln::Entities::Forms
