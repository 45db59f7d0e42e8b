/*
 * Turns a record type's field table into its reader and writer, so that neither has to name a
 * member. Read lets RecordVisitor fill one slot per table entry and Build moves the slots into a
 * new record; Write walks the same table. The quest union reuses Build and the Write overload that
 * takes a writer for the record inside its array.
 */
#pragma once
// The reader and writer of a plain record type, driven by its layout.

#include <memory>
#include <span>
#include <string>

#include "master/bytes.h"
#include "master/record_layouts.h"
#include "master/record_visitor.h"
#include "master/record_writer.h"

namespace Kiln::Entities::Forms {

template <class T>
struct Decoded {
    std::shared_ptr<T> record;  // none for a file holding nil
    std::string error;          // set when the bytes break the format; then there is no record
    // Also true for nil input, so a caller must still test record before using it.
    bool Ok() const { return error.empty(); }
};

// Holds for types whose RecordLayout offers Fields, inherited or not. QuestForm has no layout and
// gets its own RecordFormat.
template <class T>
concept PlainRecord = requires {
    RecordLayout<T>::Fields;
};

template <class T>
struct RecordFormat;

template <PlainRecord T>
struct RecordFormat<T> {
    static Decoded<T> Read(std::span<const uint8_t> bytes) {
        FieldValues values;
        const auto outcome = RecordVisitor::Read(bytes, Layout, values);
        Decoded<T> decoded{nullptr, outcome.error};
        if (outcome.hasRecord)
            decoded.record = Build(values);
        return decoded;
    }

    // Slot i belongs to Fields[i]. Texts are moved out, so one set of values serves for one
    // record.
    static std::shared_ptr<T> Build(FieldValues& values) {
        auto record = std::make_shared<T>();
        for (size_t i = 0; i < Fields.size(); ++i) {
            const auto& field = Fields[i];
            switch (field.format.kind) {
                // The narrowing loses nothing, because the visitor has already refused numbers
                // outside the 32-bit range.
                case FieldKind::Int32:
                    (*record).*field.int32 = static_cast<int32_t>(values[i].number);
                    break;
                case FieldKind::Int64:
                    (*record).*field.int64 = values[i].number;
                    break;
                case FieldKind::Text:
                    (*record).*field.text = std::move(values[i].text);
                    break;
            }
        }
        return record;
    }

    static void Write(const T* record, RecordWriter& writer) {
        if (record == nullptr) {
            writer.Nil();
            return;
        }
        // The header announces exactly as many pairs as the loop writes; skipping an entry below
        // would leave the map short and corrupt what follows.
        writer.MapHeader(static_cast<uint32_t>(Fields.size()));
        for (const auto& field : Fields) {
            writer.Text(field.format.key);
            switch (field.format.kind) {
                case FieldKind::Int32:
                    writer.Integer((*record).*field.int32);
                    break;
                case FieldKind::Int64:
                    writer.Integer((*record).*field.int64);
                    break;
                case FieldKind::Text:
                    writer.Text((*record).*field.text);
                    break;
            }
        }
    }

    static Bytes Write(const T* record) {
        RecordWriter writer;
        Write(record, writer);
        return writer.Take();
    }

    static constexpr auto& Fields = RecordLayout<T>::Fields;
    static constexpr RecordLayoutView Layout = LayoutViewOf<T>();
};

}  // namespace Kiln::Entities::Forms
