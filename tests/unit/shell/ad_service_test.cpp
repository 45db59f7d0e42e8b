// The shell starts the rewarded-video service at the start and when the app comes back from the
// background, once.

#include "engine/platform/app_lifecycle.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Call = Engine::Platform::RecordingAdService::Call;

#ifdef NDEBUG
// The expected flag follows the build: a build with NDEBUG must start the service with false,
// other builds with true.
constexpr bool TestMode = false;
#else
constexpr bool TestMode = true;
#endif

TEST_F(ShellTest, ComingBackFromTheBackgroundStartsTheAdServiceOnlyWhenNeeded) {
    struct Case {
        const char* name;
        bool supported;
        bool initialized;
        std::vector<bool> pauses;
        std::vector<Call> calls;
    };
    const Call start{"Initialize", "4827193", TestMode};
    // The pauses are emitted in order, true for leaving and false for coming back. In "back twice"
    // the first false starts the service, and the second must not start it again, so one call is
    // expected.
    const std::vector<Case> cases{
        {"back from the background", true, false, {true, false}, {start}},
        {"going to the background", true, false, {true}, {}},
        {"back twice", true, false, {false, true, false}, {start}},
        {"already started", true, true, {false}, {}},
        {"not supported here", false, false, {false}, {}},
    };
    StartGame();
    EXPECT_EQ(ads->calls, std::vector<Call>{start}) << "the start counts as coming to the front";
    for (const auto& c : cases) {
        ads->supported = c.supported;
        ads->initialized = c.initialized;
        // The game is started once for all cases, so the calls of the start and of earlier cases
        // are dropped before each one.
        ads->calls.clear();
        for (bool paused : c.pauses)
            Engine::Platform::AppLifecycle::PauseChanged().Emit(paused);
        EXPECT_EQ(ads->calls, c.calls) << c.name;
    }
}

}  // namespace
}  // namespace Testing
