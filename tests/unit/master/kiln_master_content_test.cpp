/*
 * Runs the content build from end to end on a small sample: YAML files are loaded into records,
 * checked against the rules, given checksums and written out as record files with a registry.
 * Loading and checking both report problems as text, and checking is of use only after a clean
 * load. The broken-content cases each change one piece of a copied sample and look for the message
 * it should cause. The last test reads the written files back and compares them with the registry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "content_checker.h"
#include "content_loader.h"
#include "content_writer.h"
#include "master/binary_util.h"
#include "master/database.h"
#include "master/record_format.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace Kiln::Entities::Forms;

fs::path SampleContent() {
    // KILN_SOURCE_DIR must be set before these tests run, since its value goes straight into the
    // path.
    return fs::path(std::getenv("KILN_SOURCE_DIR")) / "tests/data/master/content";
}

// Binary mode returns the bytes unaltered, which the record files need as much as the text. A file
// that cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The problems of the sample content after one text replacement in one of its files.
std::vector<std::string> ProblemsAfter(const std::string& file, const std::string& from,
                                       const std::string& to) {
    // The edit is made in a copy, so the shared sample stays intact for the other cases.
    Testing::TempDir folder;
    fs::copy(SampleContent(), folder.Path(), fs::copy_options::recursive);
    std::string text = ReadText(folder.Path() / file);
    const auto at = text.find(from);
    // A pattern that no longer occurs in the sample is reported here, since the case would
    // otherwise test unchanged content. A fatal assertion is not possible in a function that
    // returns a value.
    EXPECT_NE(at, std::string::npos) << file << ": " << from;
    // Only the first occurrence is replaced, so a pattern has to be chosen with the order of the
    // file in mind.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << text;
    std::vector<std::string> problems;
    const auto content = KilnMaster::LoadContent(folder.Path(), problems);
    // The rules run only on content that loaded without problems, so the result holds either
    // loading errors or broken rules, never a mixture.
    if (problems.empty())
        problems = KilnMaster::CheckContent(content);
    return problems;
}

TEST(KilnMaster, SampleContentLoadsAndPasses) {
    std::vector<std::string> problems;
    const auto content = KilnMaster::LoadContent(SampleContent(), problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(KilnMaster::CheckContent(content).empty());

    const auto& pages = content.Of<MainStoryForm>();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].record->Story, "一ページ目。\nつづき。") << "the final line break goes";
    // The first chapter has two pages and the second has one, so the third page has id 3 but is
    // page 1 of chapter 2.
    EXPECT_EQ(pages[2].record->id, 3) << "page ids count over the whole file";
    EXPECT_EQ(pages[2].record->Main, 2);
    EXPECT_EQ(pages[2].record->Page, 1);
    const auto& tutorial = content.Of<TutorialForm>();
    ASSERT_EQ(tutorial.size(), 5u);
    // Step 1 has two pages, which is why five records cover four steps and the last one, at index
    // 4, belongs to step 4.
    EXPECT_EQ(tutorial[1].record->Tutorial, 1);
    EXPECT_EQ(tutorial[1].record->Page, 2);
    EXPECT_EQ(tutorial[4].record->Tutorial, 4);
    EXPECT_EQ(content.Of<RewardForm>()[3].record->id, 4) << "reward ids count in file order";
    // A text left out of the YAML stays absent instead of becoming an empty string.
    EXPECT_EQ(content.Of<DiaryForm>()[1].record->Text2, std::nullopt);
    EXPECT_EQ(content.Of<CharacterForm>()[0].record->displayName, "slime");
}

TEST(KilnMaster, CheckNamesTheFileAndRecordOfEachBrokenRule) {
    struct Case {
        std::string file, from, to, fragment;
    };
    // Some edits fail in loading and others in checking. A Price of 3000000000 exceeds the 32-bit
    // maximum of 2147483647 and cannot be loaded, while 1000000000 loads but lies above the
    // allowed 999999999. Renaming chapter 2 to id 1 gives MainForm 1 the pages 1, 2 and 1, which
    // do not run 1 to 3.
    const Case cases[] = {
        {"characters.yaml", "- id: 2", "- id: 3", "characters.yaml: CharacterForm 2 is missing"},
        {"characters.yaml", "- id: 2", "- id: 1", "characters.yaml: CharacterForm 1 repeats an id"},
        {"ranks.yaml", "- {id: 99,", "- {id: 100,", "ranks.yaml: RankForm 99 is missing"},
        {"rewards.yaml", "- {Character: 2, Item: 2", "- {Character: 2, Item: 1",
         "rewards.yaml: no RewardForm for character 2 and item 2"},
        {"rewards.yaml", "Goodness: 1", "Goodness: 4",
         "RewardForm 3 has a Goodness outside 1 to 3"},
        {"chapters.yaml", "  Character: 1\n", "  Character: 0\n",
         "chapters.yaml: MainForm 1 names no character"},
        {"chapters.yaml", "  Character: 2\n", "  Character: 9\n",
         "MainForm 2 names CharacterForm 9 in \"Character\", which does not exist"},
        {"chapters.yaml", "  pages:\n    - 三ページ目。", "  pages: []",
         "chapters.yaml: MainForm 2 has no pages"},
        {"chapters.yaml", "- id: 2", "- id: 1", "the pages of MainForm 1 do not run 1 to 3"},
        {"digests.yaml", "Item: 2", "Item: 5", "DigestForm 1 names ItemForm 5"},
        {"diaries.yaml", "CharacterFormId: 2", "CharacterFormId: 1",
         "DiaryForm 2 belongs to character 1"},
        {"tutorial.yaml", "- Tutorial: 3", "- Tutorial: 5",
         "tutorial.yaml: tutorial step 3 has no pages"},
        {"items.yaml", "Price: 100", "Price: lots",
         "items.yaml: entry 1: \"Price\" must be a whole number"},
        {"items.yaml", "Price: 100", "Price: 3000000000", "does not fit a 32-bit integer"},
        {"items.yaml", "Price: 100", "Price: -1",
         "ItemForm 1 has the Price -1, outside 0 to 999999999"},
        {"items.yaml", "Price: 100", "Price: 1000000000", "has the Price 1000000000, outside"},
        {"items.yaml", "Price: 100", "Prize: 100", "items.yaml: entry 1: unknown key \"Prize\""},
        {"items.yaml", "Price: 100", "crc: abc", "unknown key \"crc\" (the compiler fills it)"},
        {"characters.yaml", "  Name: ギギ", "  Name: [ギギ]", "\"Name\" must be a text"},
        {"diaries.yaml", "- {id: 1", "- [id: 1", "diaries.yaml:"},
        {"digests.yaml", "- id: 1\n", "first:\n  id: 1\n",
         "digests.yaml: the top level must be a list"},
    };
    for (const auto& c : cases) {
        const auto problems = ProblemsAfter(c.file, c.from, c.to);
        // One edit can cause several problems, so it is enough that any of them contains the
        // fragment.
        bool found = false;
        for (const auto& problem : problems)
            found |= problem.find(c.fragment) != std::string::npos;
        EXPECT_TRUE(found) << c.fragment
                           << "\n got: " << (problems.empty() ? "no problem" : problems.front());
    }
}

TEST(KilnMaster, BuildWritesRecordsWithChecksumsAndTheRegistry) {
    std::vector<std::string> problems;
    auto content = KilnMaster::LoadContent(SampleContent(), problems);
    // The checksums must be in the records before they are written, because the test below expects
    // to find them in the files.
    KilnMaster::FillChecksums(content);
    Testing::TempDir assets;
    // Two leftovers are planted: one named like a record that the sample does not have, which
    // writing must remove, and one with an unknown type name, which it must leave alone.
    std::ofstream(assets.Path() / "CharacterForm.9.bytes") << "stale";
    std::ofstream(assets.Path() / "Other.9.bytes") << "not ours";
    ASSERT_TRUE(KilnMaster::WriteContent(content, assets.Path()));

    EXPECT_FALSE(fs::exists(assets.Path() / "CharacterForm.9.bytes"));
    EXPECT_TRUE(fs::exists(assets.Path() / "Other.9.bytes"));
    const std::string bytes = ReadText(assets.Path() / "DiaryForm.2.bytes");
    const auto diary = RecordFormat<DiaryForm>::Read(AsBytes(bytes));
    ASSERT_TRUE(diary.record) << diary.error;
    EXPECT_EQ(diary.record->Title, "ギギの日記");
    // The checksum covers the record written without its own crc field, so the expected value is
    // rebuilt by clearing that field and serializing again.
    DiaryForm withoutCrc = *diary.record;
    withoutCrc.crc.reset();
    EXPECT_EQ(diary.record->crc, Kiln::Master::BinaryUtil::GenerateCheckingSum(
                                     RecordFormat<DiaryForm>::Write(&withoutCrc)));

    const auto database =
        Kiln::Databases::Database::FromJson(ReadText(assets.Path() / "MasterDatabase.json"));
    ASSERT_TRUE(database);
    EXPECT_EQ(database->Assets().size(), 10u);
    // The registry lists record ids, so the five tutorial pages appear as 1 to 5 although they
    // cover only four steps.
    EXPECT_EQ(database->Get<TutorialForm>()->Ids(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(database->Get<DigestStoryForm>()->Ids(), (std::vector<int32_t>{1, 2}));
    // Every id in the registry must have its file. The entries hold qualified type names, and
    // GetAssetName reduces these to the short names the files carry.
    for (const auto& info : database->Assets()) {
        for (int32_t id : info.Ids()) {
            EXPECT_TRUE(fs::exists(assets.Path() / Form::GetAssetName(info.type, id, true)))
                << info.type << " " << id;
        }
    }
}

}  // namespace
