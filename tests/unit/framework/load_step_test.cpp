// The load step of a controller: routines it starts run although the object is still inactive,
// whatever policy they were started with, and a load that never answers is named in the log.

#include <gmock/gmock.h>

#include "framework_fixture.h"

using namespace Testing;

namespace {

// Counts the routine steps it is asked to run, so a test can see whether they were paused.
class Stepper final : public Engine::Component {
public:
    static Engine::Task<> StepAfter(double seconds, int& steps, Completion completion) {
        co_await Engine::Delay(seconds);
        ++steps;
        CallIfSet(completion, true);
    }
};

// Answers its load from a routine started with the default policy, on itself or on a child's
// component; "never" leaves the load unanswered.
class PausedLoadProbe final : public Controller {
public:
    static void Bind(Engine::ClassBuilder<PausedLoadProbe>& c) { c.Base<Controller>(); }

    void OnLoad(Completion completion) override {
        const auto where = ControllerParameter()->GetString("routineOn").value_or("");
        if (where == "never")
            return;
        Engine::Component* owner = this;
        if (where == "child")
            owner = Owner().Child(0).GetComponent<Stepper>();
        owner->StartRoutine(Stepper::StepAfter(0.1, steps, std::move(completion)));
    }

    int steps = 0;
};

const bool loadStepClassesRegistered = [] {
    Engine::RegisterClass<PausedLoadProbe>("Testing.PausedLoadProbe");
    return true;
}();

class LoadStepTest : public FrameworkTest {
protected:
    PausedLoadProbe& CreateProbe() {
        auto& object = Engine::SceneObject::Create("Probe");
        object.SetActive(false);
        auto& child = Engine::SceneObject::Create("View", &object);
        child.AddComponent<Stepper>();
        return object.AddComponent<PausedLoadProbe>();
    }
    void Load(PausedLoadProbe& probe, const char* routineOn) {
        auto parameters = ParameterDictionary::New();
        parameters->Set("routineOn", routineOn);
        ControllerLoader::Instance()->ActivateController(
            probe, parameters, [this](Controller*) { ++completed; }, [this] { ++failed; });
    }

    int completed = 0;
    int failed = 0;
};

}  // namespace

TEST_F(LoadStepTest, RoutinesOfTheLoadRunWhileInactiveAndPauseAgainAfterIt) {
    for (const char* routineOn : {"self", "child"}) {
        SCOPED_TRACE(routineOn);
        completed = 0;
        PausedLoadProbe& probe = CreateProbe();
        Load(probe, routineOn);
        EXPECT_FALSE(probe.Owner().ActiveSelf()) << "inactive while it loads";
        runner.RunFor(0.2);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(probe.Owner().ActiveSelf());
        EXPECT_FALSE(probe.Owner().InLoadStep());

        // Once loaded, the default policy holds again.
        probe.Owner().SetActive(false);
        probe.StartRoutine(Stepper::StepAfter(0.1, probe.steps, nullptr));
        runner.RunFor(0.5);
        EXPECT_EQ(probe.steps, 1);
        probe.Owner().SetActive(true);
        runner.RunFor(0.2);
        EXPECT_EQ(probe.steps, 2);
        probe.Owner().Destroy();
    }
}

TEST_F(LoadStepTest, AnUnansweredLoadIsNamedOnceAfterAFewSeconds) {
    const std::string line = "controller Testing.PausedLoadProbe has not answered its load after " +
                             std::to_string(ControllerLoader::SlowLoadSeconds) + " s";
    Load(CreateProbe(), "self");
    Load(CreateProbe(), "never");
    PausedLoadProbe& abandoned = CreateProbe();
    Load(abandoned, "never");
    abandoned.Owner().Destroy();
    runner.RunFor(ControllerLoader::SlowLoadSeconds - 0.5);
    EXPECT_EQ(log.Count("has not answered"), 0u) << "not before the time";
    runner.RunFor(ControllerLoader::SlowLoadSeconds * 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count(line), 1u)
        << "the unanswered one, once; neither the answered nor the destroyed one";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, line));
}
