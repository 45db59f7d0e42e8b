// Record files are outside data: any bytes, read as every record type, must end in a record, no
// record or a reader error, and a record that was read must write back and read again the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "master/message_pack_serializer.h"
#include "master/record_layouts.h"

namespace {

using namespace Kiln::Entities::Forms;

template <class T>
void ReadAs(std::span<const uint8_t> bytes) {
    const auto read = Kiln::Master::Deserialize<T>(bytes);
    if (!read.Ok() && read.record)
        std::abort();
    if (!read.record)
        return;
    const Bytes written = Kiln::Master::Serialize<T>(read.record.get());
    const auto again = Kiln::Master::Deserialize<T>(written);
    if (!again.record || Kiln::Master::Serialize<T>(again.record.get()) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<CharacterForm>(bytes);
    ReadAs<ItemForm>(bytes);
    ReadAs<RewardForm>(bytes);
    ReadAs<RankForm>(bytes);
    ReadAs<MainForm>(bytes);
    ReadAs<MainStoryForm>(bytes);
    ReadAs<DigestForm>(bytes);
    ReadAs<DigestStoryForm>(bytes);
    ReadAs<DiaryForm>(bytes);
    ReadAs<TutorialForm>(bytes);
    ReadAs<DurationForm>(bytes);
    ReadAs<Normal>(bytes);
    ReadAs<WorldEvent>(bytes);
    ReadAs<Challenge>(bytes);
    ReadAs<Key>(bytes);
    ReadAs<Weekly>(bytes);
    ReadAs<QuestForm>(bytes);
    return 0;
}
