// The ten record types are preloaded in one fixed order, and every listed record ends in the cache.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "master/record_layouts.h"
#include "screens/shell/master_data_preload.h"
#include "support/test_context.h"

namespace {

// Reads the real assets and remembers which record files were asked for, in order.
class RecordingResources final : public Kiln::Master::ResourceManager {
public:
    // The path is noted before the real load runs, so a request counts even if its record cannot
    // be read.
    std::optional<std::string> LoadBytes(std::string_view path) const override {
        requested.emplace_back(path);
        return ResourceManager::LoadBytes(path);
    }
    // Mutable because the overridden LoadBytes is const.
    mutable std::vector<std::string> requested;
};

// Calls the manager's Update once per frame, so its loading moves on while the runner steps. It
// also hosts the preload routine. The manager is held by reference and must outlive the frames
// that run.
class Stepper final : public Engine::Component {
public:
    explicit Stepper(Kiln::Master::MasterManager& manager) : _manager(manager) {}

protected:
    void OnCreated() override { SetTicks(Engine::Ticks::Update); }
    void Update() override { _manager.Update(); }

private:
    Kiln::Master::MasterManager& _manager;
};

// The type is the part of the path before the first dot, so a path like ItemForm.12 counts as
// ItemForm, and a path without a dot counts whole. Types are listed by first appearance; one that
// comes back later is not added again.
std::vector<std::string> TypesInOrder(const std::vector<std::string>& paths) {
    std::vector<std::string> types;
    for (const auto& path : paths) {
        const std::string type = path.substr(0, path.find('.'));
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    return types;
}

// Runs the preload as a routine beside the stepped manager, then compares the order of the
// requests and looks up the ranks.
TEST(MasterDataPreload, PreloadsTheTenTypesInTheirOrderAndFillsTheCache) {
    Testing::TestContext context;
    Engine::HeadlessRunner runner;
    ASSERT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR));
    RecordingResources resources;
    Kiln::Master::MasterManager manager(resources);
    auto& host = Engine::SceneObject::Create("Host").AddComponent<Stepper>(manager);

    bool finished = false;
    bool loaded = false;
    // The routine writes its result through references to this test's locals, which stay alive
    // while the runner steps. The result is stored before the done flag, so whoever sees the flag
    // can read it.
    host.StartRoutine([](const Kiln::Master::ResourceManager& r, Kiln::Master::MasterManager& m,
                         bool& done, bool& ok) -> Engine::Task<> {
        ok = co_await Kiln::Master::PreloadAllMasterData(r, m);
        done = true;
    }(resources, manager, finished, loaded));
    ASSERT_TRUE(runner.RunUntil([&] { return finished; }, 600));
    EXPECT_TRUE(loaded);

    const std::vector<std::string> expected{
        "CharacterForm", "DiaryForm",     "DigestForm", "DigestStoryForm", "ItemForm",
        "MainForm",      "MainStoryForm", "RewardForm", "RankForm",        "TutorialForm"};
    EXPECT_EQ(TypesInOrder(resources.requested), expected);

    const auto database = resources.LoadDatabase();
    ASSERT_TRUE(database);
    // The ids come from the database itself, so a rank added to the data is checked without
    // touching the test.
    for (int32_t id : database->Get<Kiln::Entities::Forms::RankForm>()->Ids()) {
        EXPECT_NE((manager.Get<int32_t, Kiln::Entities::Forms::RankForm>(id)), nullptr)
            << "rank " << id;
    }
}

// No assets folder is mounted here, so there is no database to read. The task is started by hand
// and the runner never steps: being done right after Start shows that it returned without waiting
// for a frame.
TEST(MasterDataPreload, WithoutTheDatabaseItEndsAtOnceWithFalse) {
    Testing::TestContext context;
    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    Kiln::Master::ResourceManager resources;
    Kiln::Master::MasterManager manager(resources);
    auto task = Kiln::Master::PreloadAllMasterData(resources, manager);
    task.Start();
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "master database"));
}

}  // namespace
