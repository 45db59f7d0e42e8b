/*
 * Starts coroutines on components and counts how far they get after a given number of frames. A
 * started routine runs at once up to its first wait, and after that the frames, the virtual clock
 * or a completed Pending resume it. The component owns the routine: disabling the component pauses
 * it by default, and destroying the owner destroys its frame. The tests watch this through
 * counters and flags passed in by reference, and through FrameGuard, which reports the end of a
 * coroutine frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/awaitables.h"
#include "engine/async/pending.h"
#include "engine/core/weak.h"
#include "engine/log/log.h"
#include "world_fixture.h"

using Engine::Delay;
using Engine::NextFrame;
using Engine::SceneObject;
using Engine::Task;
using testing::ElementsAre;

namespace {

// Needs no behaviour of its own; it exists to own routines.
class RoutineHost : public Engine::Component {};

// Sets its flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Points to a variable of the test, which outlives the coroutine frame and can be read after
    // it is gone.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class Routines : public Testing::WorldTest {
protected:
    RoutineHost& NewHost(const char* name = "host") {
        return SceneObject::Create(name).AddComponent<RoutineHost>();
    }
    uint64_t Frame() const { return Engine::World::Current().FrameCount(); }
};

}  // namespace

TEST_F(Routines, DieUnresumedWithTheirOwner) {
    RoutineHost& host = NewHost();
    int steps = 0;
    bool frameDestroyed = false;
    // State comes in as arguments because these are kept in the coroutine frame. Captures would
    // live in the lambda object, a temporary that is gone once this statement ends, long before
    // the routine resumes.
    host.StartRoutine([](int& s, bool& destroyed) -> Task<> {
        FrameGuard guard{&destroyed};
        for (;;) {
            ++s;
            co_await NextFrame();
        }
    }(steps, frameDestroyed));
    EXPECT_EQ(steps, 1) << "the first step runs at once";
    runner.RunFrames(3);
    // One step at the start and one in each of three frames.
    EXPECT_EQ(steps, 4);
    host.Owner().Destroy();
    runner.RunFrames(1);
    EXPECT_EQ(steps, 5) << "still alive during the frame it was destroyed in";
    EXPECT_TRUE(frameDestroyed);
    runner.RunFrames(3);
    EXPECT_EQ(steps, 5);
}

TEST_F(Routines, VirtualClockDrivesDelaysDeterministically) {
    struct Case {
        double delay;
        double frameSeconds;
        uint64_t resumesInFrame;
    };
    // The expected frame is the first whose total time reaches the delay, and at least the first
    // one: 0.1 s takes 6 frames of 1/60 s but 2 of 0.05 s, and 0 s still waits for one frame.
    const Case cases[] = {
        {0.001, 1.0 / 60, 1}, {0.010, 1.0 / 60, 1}, {0.100, 1.0 / 60, 6}, {0.0, 1.0 / 60, 1},
        {0.100, 0.05, 2},     {1.0, 0.25, 4},       {0.5, 1.0, 1},
    };
    for (const auto& c : cases) {
        // The expected numbers count from the start of each case, so the world and its frame count
        // start again.
        Engine::World::Current().Reset();
        Engine::HeadlessRunner caseRunner(c.frameSeconds);
        RoutineHost& host = NewHost();
        // Stays 0 if the routine is not resumed, which matches none of the cases.
        uint64_t resumedAt = 0;
        host.StartRoutine([](double d, uint64_t& at) -> Task<> {
            co_await Delay(d);
            at = Engine::World::Current().FrameCount() + 1;  // counted after the frame ends
        }(c.delay, resumedAt));
        caseRunner.RunFrames(10);
        EXPECT_EQ(resumedAt, c.resumesInFrame)
            << c.delay << " s at " << c.frameSeconds << " s/frame";
    }
}

TEST_F(Routines, PauseWhileTheirComponentIsDisabledUnlessToldToRun) {
    RoutineHost& host = NewHost();
    int paused = 0;
    int running = 0;
    // Waits before it counts, so starting a routine adds nothing and the number equals the frames
    // in which it was resumed.
    auto counter = [](int& n) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    host.StartRoutine(counter(paused));
    host.StartRoutine(counter(running), Engine::WhileDisabled::Run);
    runner.RunFrames(2);
    host.Owner().SetActive(false);
    runner.RunFrames(3);
    // The paused routine has only the 2 frames before the object was switched off, the other one
    // those and the 3 after: 5.
    EXPECT_EQ(paused, 2);
    EXPECT_EQ(running, 5);
    host.Owner().SetActive(true);
    runner.RunFrames(1);
    // It goes on from where it stopped, one step per frame, and the three missed frames are not
    // made up.
    EXPECT_EQ(paused, 3);

    // Started while disabled: the first step waits for the component too.
    host.SetEnabled(false);
    bool began = false;
    host.StartRoutine([](bool& b) -> Task<> {
        b = true;
        co_return;
    }(began));
    // Enabled, the routine would have set the flag inside StartRoutine. Disabled, not even two
    // frames let it begin.
    runner.RunFrames(2);
    EXPECT_FALSE(began);
    host.SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_TRUE(began);
}

namespace {
// Writes bare hook names into the journal that the routine also writes to, so one list shows where
// the routine resumes between the updates.
class Ticker : public Engine::Component {
public:
    explicit Ticker(Testing::Journal& journal) : _journal(journal) {
        SetTicks(Engine::Ticks::Both);
    }

protected:
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

private:
    Testing::Journal& _journal;
};
}  // namespace

TEST_F(Routines, ResumeAtTheirStepsOfTheFrame) {
    auto& object = SceneObject::Create("ticker");
    object.AddComponent<Ticker>(journal);
    RoutineHost& host = object.AddComponent<RoutineHost>();
    // Gets the first frame out of the way, so that the journal holds only the two frames under
    // test.
    runner.RunFrames(1);
    journal.clear();
    host.StartRoutine([](Testing::Journal& j) -> Task<> {
        co_await NextFrame();
        j.push_back("NextFrame");
        co_await Engine::EndOfFrame();
        j.push_back("EndOfFrame");
        co_await Engine::EndOfFrame();
        j.push_back("EndOfFrame");
    }(journal));
    runner.RunFrames(2);
    // NextFrame resumes after Update and before LateUpdate, EndOfFrame after both. The second
    // EndOfFrame is awaited during the end of the first frame and waits for the end of the next
    // one instead of resuming at once.
    EXPECT_THAT(journal, ElementsAre("Update", "NextFrame", "LateUpdate", "EndOfFrame", "Update",
                                     "LateUpdate", "EndOfFrame"));
}

TEST_F(Routines, AwaitTasksWithResultsAllTogetherAndReportFailures) {
    RoutineHost& host = NewHost();
    auto after = [](double seconds, int value) -> Task<int> {
        co_await Delay(seconds);
        co_return value;
    };
    std::vector<int> results;
    uint64_t finishedFrame = 0;
    // The maker is passed by value and so lives in the coroutine frame, where it is still needed
    // after the first wait.
    host.StartRoutine([](auto make, std::vector<int>& out, uint64_t& frame) -> Task<> {
        std::vector<Task<int>> tasks;
        tasks.push_back(make(0.3, 1));
        tasks.push_back(make(0.1, 2));
        tasks.push_back(make(0.0, 3));
        // The tasks finish in the order 3, 2, 1, but the results come back in the order the tasks
        // were added.
        out = co_await Engine::WhenAll(std::move(tasks));
        out.push_back(co_await make(0.1, 4));
        frame = Engine::World::Current().FrameCount() + 1;
    }(after, results, finishedFrame));
    runner.RunFor(1.0);
    EXPECT_THAT(results, ElementsAre(1, 2, 3, 4));
    // At 60 frames a second the longest task, 0.3 s, takes 18 frames, and the single 0.1 s task
    // after it takes 6. Run one after another, the three tasks would push the end further back.
    EXPECT_EQ(finishedFrame, 18u + 6u) << "all together take as long as the longest";

    Engine::LogCapture log;
    // The exception travels from the inner task through WhenAll into this routine and ends up in
    // the log. It does not leave RunFrames.
    host.StartRoutine([]() -> Task<> {
        std::vector<Task<>> tasks;
        tasks.push_back([]() -> Task<> {
            co_await NextFrame();
            throw std::runtime_error("broken record");
        }());
        co_await Engine::WhenAll(std::move(tasks));
    }());
    runner.RunFrames(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken record"));
}

TEST_F(Routines, WaitUntilPollsAtItsPeriod) {
    RoutineHost& host = NewHost();
    int polls = 0;
    bool ready = false;
    bool done = false;
    host.StartRoutine([](int& p, bool& r, bool& d) -> Task<> {
        // The comma counts the poll first and then returns the flag, so polls that answer no are
        // counted too.
        auto polled = Engine::WaitUntil([&] { return ++p, r; }, 0.1);
        co_await polled;
        d = true;
    }(polls, ready, done));
    EXPECT_EQ(polls, 1) << "looks at once";
    runner.RunFor(0.5);
    // One look at the start and one for each of the five periods in 0.5 s.
    EXPECT_EQ(polls, 6);
    ready = true;
    runner.RunFor(0.1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, StoppingFromInsideTheRoutineIsSafe) {
    RoutineHost& host = NewHost();
    int steps = 0;
    host.StartRoutine([](RoutineHost& h, int& s) -> Task<> {
        ++s;
        co_await NextFrame();
        ++s;
        // The call returns and the routine carries on to its next wait, where it ends: the second
        // step is counted and the third is not. Its frame therefore has to survive the stop while
        // it is still running.
        h.StopAllRoutines();
        co_await NextFrame();
        ++s;
    }(host, steps));
    runner.RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(Routines, PendingResultResumesItsAwaitersOnlyWhileTheyLive) {
    Engine::Pending<std::string> answer;
    RoutineHost& first = NewHost("first");
    RoutineHost& second = NewHost("second");
    std::string got;
    bool secondResumed = false;
    // Both routines receive copies of the Pending, yet completing the original reaches them, so
    // copies share one result.
    first.StartRoutine([](Engine::Pending<std::string> p, std::string& out) -> Task<> {
        out = co_await p;
    }(answer, got));
    second.StartRoutine([](Engine::Pending<std::string> p, bool& resumed) -> Task<> {
        co_await p;
        resumed = true;
    }(answer, secondResumed));
    second.Owner().Destroy();
    // Frees the second owner and its routine before the answer arrives. Completing must then pass
    // over the awaiter that is gone.
    runner.RunFrames(1);
    // Resumes the waiting routine within the call: its result is checked without another frame.
    // The second Complete changes nothing, as the first answer stands.
    answer.Complete("yes");
    answer.Complete("no");
    EXPECT_EQ(got, "yes");
    EXPECT_FALSE(secondResumed);
    EXPECT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), "yes");
}

TEST_F(Routines, ATaskOwnsItsFrameAcrossMovesAndReassignment) {
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    auto waiting = [](bool& destroyed) -> Task<> {
        FrameGuard guard{&destroyed};
        co_await NextFrame();
    };
    Task<> task = waiting(firstDestroyed);
    // Runs the task up to its wait, which creates the guard inside the frame. Without this the
    // guard would not exist and could report nothing.
    task.Start();
    Task<> moved = std::move(task);
    EXPECT_FALSE(firstDestroyed);
    // The new task has not been started, so its body has not run and its guard is not yet made.
    // Its flag stays false for that reason.
    moved = waiting(secondDestroyed);
    EXPECT_TRUE(firstDestroyed) << "reassignment destroys the frame it replaces";
    EXPECT_FALSE(secondDestroyed);
    runner.RunFrames(2);  // the old frame's wait is dropped, not resumed
    // Running frames does not start a task; only Start, an await or a host does.
    EXPECT_FALSE(moved.IsDone()) << "never started";
}
