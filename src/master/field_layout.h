#pragma once
// How a record type maps to the entries of its file: key, value form and member, in the order
// the writer puts them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "master/form.h"

namespace Kiln::Entities::Forms {

enum class FieldKind : uint8_t { Int32, Int64, Text };

struct FieldSpec {
    std::string_view key;
    FieldKind kind;
};

// The most entries any record type has, so the reader can collect values without allocating.
inline constexpr size_t MaxFields = 11;

struct RecordLayoutView {
    std::string_view typeName;
    std::span<const FieldSpec> fields;
};

template <class T>
struct Field {
    FieldSpec format;
    int32_t T::*int32 = nullptr;
    int64_t T::*int64 = nullptr;
    std::optional<std::string> T::*text = nullptr;
};

template <class T>
constexpr Field<T> Int32Field(std::string_view key, int32_t T::*member) {
    return {{key, FieldKind::Int32}, member, nullptr, nullptr};
}
template <class T>
constexpr Field<T> Int64Field(std::string_view key, int64_t T::*member) {
    return {{key, FieldKind::Int64}, nullptr, member, nullptr};
}
template <class T>
constexpr Field<T> TextField(std::string_view key, std::optional<std::string> T::*member) {
    return {{key, FieldKind::Text}, nullptr, nullptr, member};
}

// The type's own entries followed by those of Form, which every file ends with.
template <class T, size_t N>
constexpr std::array<Field<T>, N + 4> WithFormFields(const std::array<Field<T>, N>& own) {
    static_assert(N + 4 <= MaxFields);
    std::array<Field<T>, N + 4> all{};
    for (size_t i = 0; i < N; ++i)
        all[i] = own[i];
    all[N] = Int32Field<T>("id", &T::id);
    all[N + 1] = TextField<T>("displayName", &T::displayName);
    all[N + 2] = TextField<T>("crc", &T::crc);
    all[N + 3] = TextField<T>("baseType", &T::baseType);
    return all;
}

// Specialised for each record type in record_layouts.h.
template <class T>
struct RecordLayout;

template <class T>
inline constexpr auto FieldSpecsOf = [] {
    constexpr auto& fields = RecordLayout<T>::Fields;
    std::array<FieldSpec, fields.size()> fieldSpecs{};
    for (size_t i = 0; i < fields.size(); ++i)
        fieldSpecs[i] = fields[i].format;
    return fieldSpecs;
}();

template <class T>
constexpr RecordLayoutView LayoutViewOf() {
    return {ClassNameOf(T::QualifiedName), FieldSpecsOf<T>};
}

}  // namespace Kiln::Entities::Forms
