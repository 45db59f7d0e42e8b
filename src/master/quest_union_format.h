#pragma once
// QuestForm is read and written as the union [tag, record]: 0 Normal, 1 Challenge, 2 Key,
// 3 Weekly, 4 WorldEvent. The tag follows the record's exact type.

#include "master/quest_form.h"
#include "master/record_format.h"

namespace Kiln::Entities::Forms {

template <>
struct RecordFormat<QuestForm> {
    // An unknown tag reads as no record; a union array of another length is an error.
    static Decoded<QuestForm> Read(std::span<const uint8_t> bytes);
    // A record of a type outside the union, and an absent one, is written as nil.
    static Bytes Write(const QuestForm* record);
    static void Write(const QuestForm* record, RecordWriter& writer);
};

}  // namespace Kiln::Entities::Forms
