/*
 * Turns key and value text into the parameter dictionary that a screen opens with. Each key is
 * looked up in a fixed table of record types first, so a record key never falls through to the
 * number or text cases. The first pair that fails ends the build, and the pairs already set are
 * dropped with the dictionary.
 */
#include "layout-viewer/viewer_parameters.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "master/master_cache.h"
#include "master/record_layouts.h"

namespace Kiln::LayoutViewer {

namespace {

using namespace Kiln::Entities::Forms;

using RecordSetter = bool (*)(ParameterDictionary&, const std::string& key, int32_t id);

template <class T>
bool SetRecord(ParameterDictionary& parameters, const std::string& key, int32_t id) {
    auto record = Kiln::Master::MasterCache<int32_t, T>::Get(id);
    if (!record)
        return false;
    parameters.Set(key, std::move(record));
    return true;
}

template <class T>
std::pair<std::string_view, RecordSetter> RecordKey() {
    // The view goes into a static table, so the name it points at must last as long as the
    // program.
    return {ClassNameOf(T::QualifiedName), &SetRecord<T>};
}

RecordSetter FindRecordSetter(std::string_view key) {
    static const std::pair<std::string_view, RecordSetter> keys[] = {
        RecordKey<CharacterForm>(),   RecordKey<DiaryForm>(),  RecordKey<DigestForm>(),
        RecordKey<DigestStoryForm>(), RecordKey<ItemForm>(),   RecordKey<MainForm>(),
        RecordKey<MainStoryForm>(),   RecordKey<RewardForm>(), RecordKey<RankForm>(),
        RecordKey<TutorialForm>(),
    };
    for (const auto& [name, setter] : keys) {
        if (name == key)
            return setter;
    }
    return nullptr;
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    // from_chars stops at the first character it cannot use, so the end check is what turns away
    // "12x". A leading space or "+" fails as well, while "inf" and "nan" do count as doubles.
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace

Parameters BuildParameters(const std::vector<std::pair<std::string, std::string>>& given,
                           std::string& error) {
    auto parameters = ParameterDictionary::New();
    for (const auto& [key, value] : given) {
        if (const RecordSetter setRecord = FindRecordSetter(key)) {
            int32_t id = 0;
            // A malformed id such as "12x" and a well-formed id without a record end in the same
            // message.
            if (!ParseWhole(value, id) || !setRecord(*parameters, key, id)) {
                error = fmt::format("--param {}={}: there is no {} with that id", key, value, key);
                return nullptr;
            }
            continue;
        }
        double number = 0;
        if (ParseWhole(value, number))
            parameters->Set(key, number);
        else
            parameters->Set(key, value);
    }
    return parameters;
}

}  // namespace Kiln::LayoutViewer
