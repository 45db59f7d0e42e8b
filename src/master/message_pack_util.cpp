/*
 * Matches a record's exact runtime type against a fixed list and writes it with that type's plain
 * format, so quest records come out as bare maps without a union tag.
 */
#include "master/message_pack_util.h"

#include <typeinfo>

#include "master/record_format.h"

namespace Kiln::Master {

namespace {

using namespace Kiln::Entities::Forms;

template <class T>
bool WriteAs(const Form& instance, std::optional<Bytes>& bytes) {
    // An is-a test would stop a WorldEvent at Normal, which is listed earlier.
    if (typeid(instance) != typeid(T))
        return false;
    bytes = RecordFormat<T>::Write(static_cast<const T*>(&instance));
    return true;
}

template <class... T>
std::optional<Bytes> WriteAsAnyOf(const Form& instance) {
    std::optional<Bytes> bytes;
    (WriteAs<T>(instance, bytes) || ...);
    return bytes;
}

}  // namespace

std::optional<Bytes> MessagePackUtil::ToByteAttary(const Form& instance) {
    // A type left off this list yields none, even if it has a layout.
    return WriteAsAnyOf<CharacterForm, ItemForm, RewardForm, RankForm, MainForm, MainStoryForm,
                        DigestForm, DigestStoryForm, DiaryForm, TutorialForm, DurationForm, Normal,
                        WorldEvent, Challenge, Key, Weekly>(instance);
}

}  // namespace Kiln::Master
