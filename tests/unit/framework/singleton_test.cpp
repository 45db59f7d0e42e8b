// The single-instance bases and the asynchronous helper.

#include <gmock/gmock.h>

#include "framework/async_helper.h"
#include "framework/back_key_service.h"
#include "framework/scene_singleton.h"
#include "framework/singleton_event_system.h"
#include "framework_fixture.h"

using namespace Testing;

namespace {

// Serves twice: as the scene singleton under test, and in the asynchronous tests as a plain
// component whose running routines can be counted.
class Lonely final : public SceneSingleton<Lonely> {};
// The flag exists for its initializer, which registers the class during static initialisation,
// before a test can add the component.
const bool lonelyRegistered = Engine::RegisterClass<Lonely>("Testing.Lonely") != nullptr;

class SingletonTest : public FrameworkTest {};

TEST_F(SingletonTest, APersistentInstanceIsMadeOnRequestAndSurvivesSceneChanges) {
    SingletonEventSystem* made = SingletonEventSystem::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "SingletonEventSystem");
    runner.RunFrames(1);
    auto& scenes = Engine::World::Current().Scenes();
    EXPECT_EQ(made->Owner().GetScene(), &scenes.SurvivingScene());
    // The builder accepts whatever scene name it is given and adds nothing, so "Elsewhere" needs
    // no scene data of its own.
    scenes.SetSceneBuilder([](std::string_view, Engine::Scene&) { return true; });
    scenes.LoadSceneAsync("Elsewhere", Engine::LoadSceneMode::Single);
    runner.RunFrames(2);
    EXPECT_EQ(SingletonEventSystem::Instance(), made) << "still the same after a scene change";

    auto& copy = Engine::SceneObject::Create("Copy");
    // An unrelated component goes on first, so the duplicate added next has to take down an object
    // that holds more than itself.
    copy.AddComponent<Lonely>();
    copy.AddComponent<SingletonEventSystem>();
    EXPECT_TRUE(copy.IsDestroying()) << "a second copy destroys its whole object";
    runner.RunFrames(1);
    EXPECT_EQ(SingletonEventSystem::Instance(), made);
}

TEST_F(SingletonTest, APersistentInstanceAlreadyInTheSceneIsFound) {
    auto& placed = Engine::SceneObject::Create("Service").AddComponent<BackKeyService>();
    EXPECT_EQ(BackKeyService::Instance(), &placed);
    EXPECT_EQ(Engine::World::Current().FindAll<BackKeyService>().size(), 1u);
}

TEST_F(SingletonTest, ASceneSingletonWarnsWhenAbsentAndASecondCopyRemovesOnlyItself) {
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Lonelyis nothing"));

    auto& first = Engine::SceneObject::Create("First").AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance(), &first);
    EXPECT_TRUE(first.CheckInstance());
    auto& holder = Engine::SceneObject::Create("Second");
    auto& second = holder.AddComponent<Lonely>();
    // The mark is set during AddComponent, while the removal itself is seen after the next frame;
    // from then on only holder is read, not second.
    EXPECT_TRUE(second.IsDestroying());
    EXPECT_FALSE(holder.IsDestroying()) << "only the component goes";
    runner.RunFrames(1);
    EXPECT_EQ(holder.ComponentCount(), 0u);
}

// Counts before it waits, so n frames give n steps. The counter is held by reference and must
// outlive the routine.
Engine::Task<> CountFrames(int frames, int& steps) {
    for (int i = 0; i < frames; ++i) {
        ++steps;
        co_await Engine::NextFrame{};
    }
}

TEST_F(SingletonTest, AsyncRunStartsTheOperationOnceAndEndsWithItsOwner) {
    auto& owner = Engine::SceneObject::Create("Owner").AddComponent<Lonely>();
    int made = 0;
    int steps = 0;
    AsyncHelper::AsyncRun(owner, [&] {
        ++made;
        return CountFrames(3, steps);
    });
    // Checked before a frame has run: the callable is invoked inside AsyncRun itself.
    EXPECT_EQ(made, 1);
    runner.RunFrames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(owner.RunningRoutineCount(), 0u) << "it ended with the operation";

    // This callable leaves made alone, so the last check still sees the single call of the first
    // run.
    AsyncHelper::AsyncRun(owner, [&] { return CountFrames(100, steps); });
    owner.Owner().Destroy();
    runner.RunFrames(3);
    EXPECT_LT(steps, 10) << "the routine died with its component";
    EXPECT_EQ(made, 1);
}

Engine::Task<> Fails() {
    // Waiting first moves the throw into a later frame, where no caller of AsyncRun is left on the
    // stack to catch it.
    co_await Engine::NextFrame{};
    throw std::runtime_error("disk gone");
}

TEST_F(SingletonTest, AsyncRunLogsAFailedOperation) {
    auto& owner = Engine::SceneObject::Create("Owner").AddComponent<Lonely>();
    AsyncHelper::AsyncRun(owner, [] { return Fails(); });
    runner.RunFrames(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "disk gone"));
}

}  // namespace
