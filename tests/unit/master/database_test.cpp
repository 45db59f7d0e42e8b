/*
 * Tests the registry that lists, for each record type, which ids exist. A database is built from
 * entries or read from JSON, and a lookup by type goes through an index that is built once and
 * reports duplicate types to the log as it is made. The remaining cases cover the round trip
 * through JSON, copies that must outlive their source, and the refusal of malformed text. Lookups
 * match the fully qualified type name only.
 */
#include "master/database.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "master/rank_form.h"
#include "master/tutorial_form.h"

namespace {

using Kiln::Databases::AssetInfo;
using Kiln::Databases::Database;
using namespace Kiln::Entities::Forms;

AssetInfo Entry(std::string type, std::vector<int32_t> ids) {
    AssetInfo info(std::move(type));
    info.Ids(std::move(ids));
    return info;
}

TEST(Database, DuplicateTypeKeepsTheFirstEntryAndLogsEachExtraOne) {
    Engine::LogCapture log;
    // RankForm appears three times, so the first entry with ids 1 and 2 wins and the other two
    // produce one log line each.
    const Database database({Entry("Kiln.Entities.Forms.RankForm", {1, 2}),
                             Entry("Kiln.Entities.Forms.CharacterForm", {3}),
                             Entry("Kiln.Entities.Forms.RankForm", {9}),
                             Entry("Kiln.Entities.Forms.RankForm", {8})});
    const AssetInfo* ranks = database.Get<RankForm>();
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->Ids(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(log.Count("Assetが重複しています。Kiln.Entities.Forms.RankForm"), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Assetが重複しています。"));
    // A repeated lookup must leave the count at 2; a rebuilt index would log the duplicates again.
    database.Get<RankForm>();
    EXPECT_EQ(log.Count("Assetが重複しています。"), 2u) << "the index is built once";
}

TEST(Database, MissingTypeIsNone) {
    const Database database({Entry("Kiln.Entities.Forms.RankForm", {1})});
    EXPECT_EQ(database.Get<TutorialForm>(), nullptr);
    EXPECT_EQ(database.Get("RankForm"), nullptr) << "only qualified names match";
}

TEST(Database, StoredFormRoundTripsInOrder) {
    // The ids are deliberately unsorted, to show that their order is stored, and the empty list
    // must survive as an entry rather than vanish.
    const Database database({Entry("Kiln.Entities.Forms.MainForm", {3, 1, 2}),
                             Entry("Kiln.Entities.Forms.RankForm", {})});
    const auto read = Database::FromJson(database.ToJson());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Assets().size(), 2u);
    EXPECT_EQ(read->Assets()[0].type, "Kiln.Entities.Forms.MainForm");
    EXPECT_EQ(read->Assets()[0].Ids(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(read->Assets()[1].Ids().empty());
}

TEST(Database, CopiesIndexTheirOwnEntries) {
    auto original = std::make_unique<Database>(
        std::vector<AssetInfo>{Entry("Kiln.Entities.Forms.RankForm", {4})});
    // Building the index before copying is the point of the test: a copied index that still
    // referred to the original's entries would dangle once the original is destroyed below.
    original->Initialize();
    const Database copy = *original;
    original.reset();
    ASSERT_NE(copy.Get<RankForm>(), nullptr);
    EXPECT_EQ(copy.Get<RankForm>()->Ids(), std::vector<int32_t>{4});
}

TEST(Database, RefusesTextThatIsNoDatabase) {
    // The texts go wrong at successively deeper levels: no JSON, the wrong top level, a bad list,
    // an entry lacking its type or ids, and ids that are not 32-bit integers. 4294967296 is 2^32,
    // which would turn into 0 if it were simply narrowed.
    const char* texts[] = {
        "",
        "not json",
        "[]",
        "{}",
        R"({"_assets": {}})",
        R"({"_assets": [1]})",
        R"({"_assets": [{"_ids": [1]}]})",
        R"({"_assets": [{"type": "X"}]})",
        R"({"_assets": [{"type": "X", "_ids": ["1"]}]})",
        R"({"_assets": [{"type": "X", "_ids": [4294967296]}]})",
        R"({"_assets": [{"type": "X", "_ids": [1.5]}]})",
    };
    for (const char* text : texts) {
        // A new capture for each text means every refusal has to log its own error.
        Engine::LogCapture log;
        EXPECT_FALSE(Database::FromJson(text)) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MasterDatabase")) << text;
    }
}

TEST(AssetInfo, TypeResolvesRecordTypesByQualifiedName) {
    EXPECT_EQ(Entry("Kiln.Entities.Forms.WorldEvent", {}).Type()->ClassName, "WorldEvent");
    // An unknown type and a name without its namespace both resolve to null, so callers must check
    // before using the result.
    EXPECT_EQ(Entry("Kiln.Entities.Forms.Unknown", {}).Type(), nullptr);
    EXPECT_EQ(Entry("CharacterForm", {}).Type(), nullptr);
}

TEST(Database, ContentProjectPaths) {
    // The flag only decides whether the file extension is appended.
    EXPECT_EQ(Database::GetAssetPath(false), "Assets/Kiln/Master/Resources/MasterDatabase");
    EXPECT_EQ(Database::GetAssetPath(true), "Assets/Kiln/Master/Resources/MasterDatabase.asset");
    EXPECT_EQ(Database::GetResourcePath(), "MasterDatabase");
}

}  // namespace
