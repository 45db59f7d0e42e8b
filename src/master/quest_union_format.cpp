/*
 * Maps each quest record type to a tag and back through two tables indexed by tag. Reading lets
 * the visitor pick a layout by tag, then builds the record with the entry of the same tag; writing
 * searches for the record's exact type and puts its index in front. Both tables must therefore
 * list the types in the same order.
 */
#include "master/quest_union_format.h"

#include <array>
#include <typeinfo>

namespace Kiln::Entities::Forms {

namespace {

using Builder = std::shared_ptr<QuestForm> (*)(FieldValues&);
using Writer = void (*)(const QuestForm&, RecordWriter&);

struct Alternative {
    const std::type_info& type;
    Builder build;
    Writer write;
};

template <class T>
Alternative AlternativeOf() {
    // Lambdas without captures become plain function pointers, which keeps T out of the table's
    // type. The cast in the writer holds only because the caller compares the type first.
    return {typeid(T),
            [](FieldValues& values) -> std::shared_ptr<QuestForm> {
                return RecordFormat<T>::Build(values);
            },
            [](const QuestForm& record, RecordWriter& writer) {
                RecordFormat<T>::Write(static_cast<const T*>(&record), writer);
            }};
}

// Indexed by tag.
const std::array<Alternative, 5>& Alternatives() {
    static const std::array<Alternative, 5> alternatives{
        AlternativeOf<Normal>(), AlternativeOf<Challenge>(), AlternativeOf<Key>(),
        AlternativeOf<Weekly>(), AlternativeOf<WorldEvent>()};
    return alternatives;
}

constexpr std::array<RecordLayoutView, 5> Layouts{LayoutViewOf<Normal>(), LayoutViewOf<Challenge>(),
                                                  LayoutViewOf<Key>(), LayoutViewOf<Weekly>(),
                                                  LayoutViewOf<WorldEvent>()};

}  // namespace

Decoded<QuestForm> RecordFormat<QuestForm>::Read(std::span<const uint8_t> bytes) {
    FieldValues values;
    const auto outcome = RecordVisitor::ReadUnion(bytes, QuestForm::QualifiedName, Layouts, values);
    Decoded<QuestForm> decoded{nullptr, outcome.error};
    // A record is reported only after a known tag was stored, so the index is in range. Tag 7, or
    // nil, leaves the pointer null with no error.
    if (outcome.hasRecord) {
        decoded.record = Alternatives()[static_cast<size_t>(outcome.tag)].build(values);
    }
    return decoded;
}

void RecordFormat<QuestForm>::Write(const QuestForm* record, RecordWriter& writer) {
    if (record != nullptr) {
        const auto& alternatives = Alternatives();
        for (size_t tag = 0; tag < alternatives.size(); ++tag) {
            // WorldEvent derives from Normal, but only the exact type matches, so it gets tag 4
            // and not 0.
            if (alternatives[tag].type != typeid(*record))
                continue;
            writer.ArrayHeader(2);
            writer.Integer(static_cast<int64_t>(tag));
            alternatives[tag].write(*record, writer);
            return;
        }
    }
    writer.Nil();
}

Bytes RecordFormat<QuestForm>::Write(const QuestForm* record) {
    RecordWriter writer;
    Write(record, writer);
    return writer.Take();
}

}  // namespace Kiln::Entities::Forms
