/*
 * Drives MasterManager's asynchronous preloads without disk access or real waiting. Records are
 * encoded into an in-memory resource source, a preload is started, and the fixture steps a virtual
 * clock frame by frame until the manager reports no more work. The handle returned by the preload
 * is then compared with what Get finds in the cache, for single keys, key lists, overlapping
 * requests and failures. Time stands still between explicit advances, so a test can also look at a
 * preload half way.
 */
#include "master/master_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "master/item_form.h"
#include "master/rank_form.h"
#include "master/record_format.h"

namespace {

using namespace Kiln::Entities::Forms;
using Kiln::Master::MasterManager;
using Kiln::Master::ResourceManager;

// Record files served from memory, counting the loads.
class FakeResources final : public ResourceManager {
public:
    std::optional<std::string> LoadBytes(std::string_view path) const override {
        // Counted before the lookup, so a failed load counts as well; the map is mutable because
        // this method is const.
        ++loads[std::string(path)];
        const auto found = files.find(std::string(path));
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }
    // Stores the encoded record under its asset name, so a RankForm with id 21 lands under
    // "RankForm.21". Putting the same id again replaces the earlier bytes.
    template <class T>
    void Put(int id, const T& record) {
        const Bytes bytes = RecordFormat<T>::Write(&record);
        files[Form::GetAssetName<T>(id, false)] = std::string(bytes.begin(), bytes.end());
    }
    std::map<std::string, std::string> files;
    mutable std::map<std::string, int> loads;
};

class MasterManagerTest : public ::testing::Test {
protected:
    MasterManagerTest() { Engine::Time::Install(_clock); }
    // The clock is global, so the real one is put back; otherwise later tests in the process would
    // run on stopped time.
    ~MasterManagerTest() override { Engine::Time::Install(std::make_shared<Engine::RealClock>()); }

    // Frames of 1/60 s until nothing is left to do; the number of frames it took.
    int RunFrames(int limit = 1000) {
        // The limit of 1000 frames, about 16.7 simulated seconds, ends the loop if a preload never
        // finishes, so a test fails on the done flag instead of hanging.
        int frames = 0;
        while (_manager.HasWork() && frames < limit) {
            _clock->Advance(1.0 / 60);
            _manager.Update();
            ++frames;
        }
        return frames;
    }

    template <class T>
    static T Record(int id) {
        T record;
        record.id = id;
        return record;
    }

    std::shared_ptr<Engine::VirtualClock> _clock =
        std::make_shared<Engine::VirtualClock>(Engine::DateTime::FromTicks(0));
    FakeResources _resources;
    MasterManager _manager{_resources};
};

// The caches are process-wide, so each test uses ids of its own.
TEST_F(MasterManagerTest, GetFindsOnlyWhatAFinishedPreloadCached) {
    auto rank = Record<RankForm>(5);
    rank.Correction = 40;
    _resources.Put(5, rank);
    EXPECT_EQ((_manager.Get<int, RankForm>(5)), nullptr);
    const auto preload = _manager.Preload<int, RankForm>(5);
    _clock->Advance(0.05);
    _manager.Update();
    EXPECT_FALSE(preload->done) << "the first look is 100 ms after the start";
    EXPECT_EQ((_manager.Get<int, RankForm>(5)), nullptr) << "still loading";
    RunFrames();
    ASSERT_TRUE(preload->done);
    ASSERT_NE(preload->record, nullptr);
    EXPECT_EQ(preload->record->Correction, 40);
    EXPECT_EQ((_manager.Get<int, RankForm>(5)), preload->record);
}

TEST_F(MasterManagerTest, ArrayGetHasNoneWhereMissing) {
    for (int id : {1, 2})
        _resources.Put(id, Record<ItemForm>(id));
    const auto all = _manager.Preload<int, ItemForm>(std::vector<int>{1, 2});
    RunFrames();
    ASSERT_TRUE(all->done);
    // Id 99 was never preloaded; its slot stays null so that the results still line up with the
    // keys by position.
    const auto items = _manager.Get<int, ItemForm>(std::vector<int>{1, 99, 2});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->id, 1);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[2]->id, 2);
}

TEST_F(MasterManagerTest, PreloadOfManyKeepsKeyOrderAndEndsWithTheLast) {
    // The order 13, 11, 12 is deliberately unsorted: a result sorted by id would begin with 11 and
    // fail below.
    for (int id : {13, 11, 12})
        _resources.Put(id, Record<ItemForm>(id));
    const auto all = _manager.Preload<int, ItemForm>(std::vector<int>{13, 11, 12});
    RunFrames();
    ASSERT_TRUE(all->done);
    ASSERT_EQ(all->records.size(), 3u);
    EXPECT_EQ(all->records[0]->id, 13);
    EXPECT_EQ(all->records[1]->id, 11);
    EXPECT_EQ(all->records[2]->id, 12);
}

TEST_F(MasterManagerTest, EmptyKeyListIsDoneAtOnce) {
    const auto all = _manager.Preload<int, ItemForm>(std::vector<int>{});
    // Checked without an Update: there is nothing to wait for, so the handle comes back finished.
    EXPECT_TRUE(all->done);
    EXPECT_TRUE(all->records.empty());
    EXPECT_FALSE(_manager.HasWork());
}

TEST_F(MasterManagerTest, OverlappingPreloadsOfOneKeyEachDecodeTheirOwn) {
    _resources.Put(21, Record<RankForm>(21));
    const auto first = _manager.Preload<int, RankForm>(21);
    // The first looks fall due at 100 ms and 150 ms, so the second preload finishes after the
    // first and its record replaces the first one in the cache.
    _clock->Advance(0.05);
    const auto second = _manager.Preload<int, RankForm>(21);
    RunFrames();
    ASSERT_TRUE(first->done && second->done);
    ASSERT_TRUE(first->record && second->record);
    EXPECT_NE(first->record, second->record) << "each preload decodes its own record";
    EXPECT_EQ((_manager.Get<int, RankForm>(21)), second->record) << "the later one finished last";
    EXPECT_EQ(_resources.loads["RankForm.21"], 2) << "the cache is not consulted";
}

TEST_F(MasterManagerTest, UnproducibleRecordsEndWithNoneAndAnErrorLine) {
    _resources.files["RankForm.31"] = "\xc0";
    _resources.files["RankForm.32"] = "\x81\xa2id\xa1x";
    struct Case {
        int id;
        const char* line;
    };
    // Three ways to fail: id 30 has no file, id 31 holds only nil (0xc0), and id 32 is a one-entry
    // map whose "id" is the string "x" where an integer belongs.
    const Case cases[] = {{30, "MasterManager: RankForm.30 could not be loaded: no such resource"},
                          {31, "MasterManager: RankForm.31 holds no record"},
                          {32,
                           "MasterManager: RankForm.32 could not be decoded: RankForm: the value "
                           "of \"id\" is not an integer"}};
    for (const auto& c : cases) {
        Engine::LogCapture log;
        const auto preload = _manager.Preload<int, RankForm>(c.id);
        RunFrames();
        EXPECT_TRUE(preload->done) << c.id;
        EXPECT_EQ(preload->record, nullptr) << c.id;
        EXPECT_EQ((_manager.Get<int, RankForm>(c.id)), nullptr) << c.id;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.line)) << c.line;
    }
}

TEST_F(MasterManagerTest, AFailedReloadKeepsTheCachedRecord) {
    _resources.Put(41, Record<RankForm>(41));
    _manager.Preload<int, RankForm>(41);
    RunFrames();
    const auto cached = _manager.Get<int, RankForm>(41);
    ASSERT_NE(cached, nullptr);
    // With the source gone the second preload fails, and that must leave the cached pointer in
    // place.
    _resources.files.erase("RankForm.41");
    Engine::LogCapture log;
    _manager.Preload<int, RankForm>(41);
    RunFrames();
    EXPECT_EQ((_manager.Get<int, RankForm>(41)), cached);
}

}  // namespace
