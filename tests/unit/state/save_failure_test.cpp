// Failed saves are handled by the save itself: logged, written again by the next save, and the
// player told once when they keep failing.

#include <sys/resource.h>

#include <csignal>
#include <memory>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/notification_plugin.h"
#include "state/save_failure_notice.h"
#include "state_fixture.h"
#include "support/temp_dir.h"

using Engine::Platform::RecordingNotificationPlugin;
namespace Notice = Kiln::SaveData::SaveFailureNotice;

namespace {

// While it lives no file may grow, which makes the disk look full to SQLite.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, so this has to come before the limit
    // is lowered.
    FullDisk() : _previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        rlimit none = _previous;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit goes back up before the old signal handler returns, so no write can meet the limit
    // while the signal is deadly.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    // A copy would restore the limit and the handler early, while the first object still counts on
    // them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int);
};

class SaveFailureTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        std::string error;
        // Replaces the in-memory store installed by the base SetUp, since a file size limit can
        // only stop a store that writes to files.
        auto store = Engine::PreferenceStore::OpenFolder(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        Engine::Preferences::Install(std::move(store));
        Engine::Platform::Notifications::Install(notifications);
    }
    void TearDown() override {
        Engine::Platform::Notifications::Install(nullptr);
        StateTest::TearDown();
    }

    // Saves the game with this many coins on a full disk; true when it was saved.
    bool SaveOnFullDisk(int coins) {
        Game().PlayerParameter().Coin(coins);
        // Made after the coins are set and destroyed once Save() has returned, so the limit covers
        // the save alone.
        FullDisk full;
        return Game().Save();
    }
    size_t Notices() const {
        size_t count = 0;
        for (const auto& call : notifications->calls)
            count += call.id == Notice::NotificationId;
        return count;
    }

    Testing::TempDir dir;
    std::shared_ptr<RecordingNotificationPlugin> notifications =
        std::make_shared<RecordingNotificationPlugin>();
    Engine::LogCapture log;
};

}  // namespace

TEST_F(SaveFailureTest, FailuresAreLoggedRetriedByTheNextSaveAndToldOncePerRunOfFailures) {
    Game().PlayerParameter().Coin(10);
    ASSERT_TRUE(Game().Save());
    // Stops one failure short of the threshold, so the log has entries but no notice has been
    // sent.
    for (int failure = 1; failure < Notice::FailuresBeforeTelling; ++failure)
        EXPECT_FALSE(SaveOnFullDisk(10 + failure));
    EXPECT_EQ(log.Count("\"gameData\" was not saved"), size_t(Notice::FailuresBeforeTelling - 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the next save writes it all again"));
    EXPECT_EQ(Notices(), 0u) << "a failure or two are not worth a message";

    // This failure reaches the threshold and sends the notice; the one after it must not send
    // another.
    EXPECT_FALSE(SaveOnFullDisk(20));
    EXPECT_FALSE(SaveOnFullDisk(21));
    ASSERT_EQ(Notices(), 1u) << "told once while they keep failing";
    const auto& told = notifications->calls.back();
    EXPECT_EQ(told.title, Notice::Title);
    EXPECT_EQ(told.message, Notice::Message);
    EXPECT_GT(told.delaySeconds, 0) << "a notification already due is not shown";
    // Restart() drops the instance and reads the store again, so 10 comes from the last good save
    // and not from the 21 held in memory.
    EXPECT_EQ(Restart().PlayerParameter().Coin(), 10) << "the last saved document stays";

    Game().PlayerParameter().Coin(30);
    EXPECT_TRUE(Game().Save());
    EXPECT_EQ(Restart().PlayerParameter().Coin(), 30) << "the next save writes everything";

    // The successful save ended the earlier run, so it takes the full number of failures again to
    // get the second notice.
    for (int failure = 0; failure < Notice::FailuresBeforeTelling; ++failure)
        SaveOnFullDisk(40);
    EXPECT_EQ(Notices(), 2u) << "a new run of failures after a save that worked is told again";
}
