/*
 * Test-reads the records listed in the master database and stops at the first problem. The type
 * name of each database entry selects a decoder from a table, and that decoder is run on the bytes
 * of each id. Decoded records are thrown away; only the problem text comes back.
 */
#include "master/content_check.h"

#include <span>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "master/message_pack_serializer.h"
#include "master/record_layouts.h"

namespace Kiln::Master {

namespace {

using namespace Kiln::Entities::Forms;

// An empty string means the record is usable. Decoding can succeed and still yield no record, so
// that case gets its own text.
template <class T>
std::string DecodeProblem(std::span<const uint8_t> bytes) {
    const auto decoded = Deserialize<T>(bytes);
    if (!decoded.Ok())
        return decoded.error;
    return decoded.record ? "" : "it holds no record";
}

using Decoder = std::string (*)(std::span<const uint8_t>);

// The types a database may list, each with its reader.
constexpr std::pair<std::string_view, Decoder> Decoders[] = {
    {CharacterForm::QualifiedName, &DecodeProblem<CharacterForm>},
    {ItemForm::QualifiedName, &DecodeProblem<ItemForm>},
    {RewardForm::QualifiedName, &DecodeProblem<RewardForm>},
    {RankForm::QualifiedName, &DecodeProblem<RankForm>},
    {MainForm::QualifiedName, &DecodeProblem<MainForm>},
    {MainStoryForm::QualifiedName, &DecodeProblem<MainStoryForm>},
    {DigestForm::QualifiedName, &DecodeProblem<DigestForm>},
    {DigestStoryForm::QualifiedName, &DecodeProblem<DigestStoryForm>},
    {DiaryForm::QualifiedName, &DecodeProblem<DiaryForm>},
    {TutorialForm::QualifiedName, &DecodeProblem<TutorialForm>},
    {DurationForm::QualifiedName, &DecodeProblem<DurationForm>},
    {QuestForm::QualifiedName, &DecodeProblem<QuestForm>},
};

// Matches the full qualified name exactly. A record type left out of the table gets null, which
// makes the whole check fail once a database lists it.
Decoder DecoderOf(std::string_view type) {
    for (const auto& [name, decoder] : Decoders) {
        if (name == type)
            return decoder;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> FindDamagedRecord(const ResourceManager& resources) {
    const auto database = resources.LoadDatabase();
    if (!database)
        return "the master database is missing or unreadable";
    for (const auto& asset : database->Assets()) {
        const Decoder decode = DecoderOf(asset.type);
        // Tested before the ids, so an unknown type is reported even when its entry lists none.
        if (!decode)
            return fmt::format("the master database lists an unknown record type {}", asset.type);
        for (const int32_t id : asset.Ids()) {
            // Records are looked up by class name and id: Kiln.Entities.Forms.ItemForm with id 3
            // becomes ItemForm.3.
            const auto path = fmt::format("{}.{}", ClassNameOf(asset.type), id);
            const auto bytes = resources.LoadBytes(path);
            if (!bytes)
                return fmt::format("the record {} is missing", path);
            if (const auto problem = decode(AsBytes(*bytes)); !problem.empty())
                return fmt::format("the record {} cannot be read: {}", path, problem);
        }
    }
    return std::nullopt;
}

}  // namespace Kiln::Master
