/*
 * Finds a record type by comparing the name with the entries of a fixed compile-time table, one
 * after another. Both functions hand out views into that table, which has static storage, so the
 * pointer and the span stay valid for the whole run.
 */
#include "master/reflection_util.h"

#include <array>

#include "master/record_layouts.h"

namespace Kiln::Master {

namespace {
using namespace Kiln::Entities::Forms;

// A type left out of this table is not found by name and does not appear in AllTypes either.
constexpr std::array Types{
    FormTypeOf<Form>(),          FormTypeOf<CharacterForm>(), FormTypeOf<ItemForm>(),
    FormTypeOf<RewardForm>(),    FormTypeOf<RankForm>(),      FormTypeOf<MainForm>(),
    FormTypeOf<MainStoryForm>(), FormTypeOf<DigestForm>(),    FormTypeOf<DigestStoryForm>(),
    FormTypeOf<DiaryForm>(),     FormTypeOf<TutorialForm>(),  FormTypeOf<DurationForm>(),
    FormTypeOf<QuestForm>(),     FormTypeOf<Normal>(),        FormTypeOf<WorldEvent>(),
    FormTypeOf<Challenge>(),     FormTypeOf<Key>(),           FormTypeOf<Weekly>(),
};
}  // namespace

const FormType* ReflectionUtil::GetType(std::string_view typeName) {
    for (const auto& type : Types) {
        if (type.QualifiedName == typeName)
            return &type;
    }
    return nullptr;
}

std::span<const FormType> ReflectionUtil::AllTypes() {
    return Types;
}

}  // namespace Kiln::Master
