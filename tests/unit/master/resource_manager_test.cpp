/*
 * Mounts a temporary folder holding one record file and a small database, then checks that
 * ResourceManager finds each by name and only through the call for its kind. Mounting is global
 * state, so each test mounts its own folder and unmounts it at the end.
 */
#include "master/resource_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "master/rank_form.h"
#include "support/temp_dir.h"

namespace {

using Kiln::Master::ResourceManager;

class ResourceManagerTest : public ::testing::Test {
protected:
    ResourceManagerTest() {
        std::ofstream(_assets.Path() / "RankForm.1.bytes", std::ios::binary) << "\xc0";
        std::ofstream(_assets.Path() / "MasterDatabase.json")
            << R"({"_assets": [{"type": "Kiln.Entities.Forms.RankForm", "_ids": [1]}]})";
        // EXPECT rather than ASSERT, because the fatal form returns from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(Engine::Resources::MountFolder(_assets.Path()));
    }
    ~ResourceManagerTest() override { Engine::Resources::UnmountAll(); }

    Testing::TempDir _assets;
    ResourceManager _resources;
};

TEST_F(ResourceManagerTest, LoadsByKindAndAnswersNoneForAnotherKind) {
    EXPECT_EQ(_resources.LoadBytes("RankForm.1"), std::string("\xc0"));
    EXPECT_EQ(_resources.LoadBytes("MasterDatabase"), std::nullopt) << "a data asset, not bytes";
    EXPECT_EQ(_resources.LoadDataText("RankForm.1"), std::nullopt);
    EXPECT_EQ(_resources.LoadBytes("RankForm.2"), std::nullopt);
}

TEST_F(ResourceManagerTest, LoadsTheDatabase) {
    const auto database = _resources.LoadDatabase();
    ASSERT_TRUE(database);
    ASSERT_NE(database->Get<Kiln::Entities::Forms::RankForm>(), nullptr);
    EXPECT_EQ(database->Get<Kiln::Entities::Forms::RankForm>()->Ids(), std::vector<int32_t>{1});
    // With nothing mounted the same call must give no database and log an error naming it.
    Engine::Resources::UnmountAll();
    Engine::LogCapture log;
    EXPECT_FALSE(_resources.LoadDatabase());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MasterDatabase"));
}

}  // namespace
