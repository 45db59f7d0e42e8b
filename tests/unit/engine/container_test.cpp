/*
 * Checks a container that makes components on request and hands back the same one afterwards. A
 * type is bound first, then created by Start or by the first Get, and its injected fields are
 * filled from the same container before its creation hook runs. The tests read this off static
 * counts that the constructors raise, so the fixture zeroes them before a test and empties the
 * container after it.
 */
#include "engine/di/container.h"

#include <gtest/gtest.h>

#include "engine/assets/resource_load.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "layout_fixture.h"

using Engine::Container;
using Engine::Creation;
using Testing::Counter;

namespace {

class EagerManager : public Engine::Component {
public:
    EagerManager() { ++constructed; }
    static inline int constructed = 0;
    Engine::Weak<Counter> counter;
    bool hadCounterWhenCreated = false;
    static void Bind(Engine::ClassBuilder<EagerManager>& c) {
        c.Inject("_counter", &EagerManager::counter);
    }

protected:
    // Keeps what the hook itself could see. Looking at the field later would not show whether
    // injection came before or after the hook.
    void OnCreated() override { hadCounterWhenCreated = bool(counter); }
};
const Engine::ClassInfo* const eagerClass =
    Engine::RegisterClass<EagerManager>("Test.Managers.EagerManager");

class Containers : public Testing::WorldTest {
protected:
    Containers() {
        // The counts are static and outlive the fixture, so those left by one test would add to
        // the next one's exact expectations.
        Counter::constructed = 0;
        EagerManager::constructed = 0;
    }
    // This body runs before the base fixture's destructor, so the container is emptied while the
    // base fixture is still whole.
    ~Containers() override { container.Clear(); }
    Container container;
};

}  // namespace

TEST_F(Containers, LazyBindingsWaitForTheFirstRequestAndEagerOnesForTheStart) {
    container.Bind<Counter>();
    container.Bind<EagerManager>(Creation::AtStart);
    EXPECT_EQ(EagerManager::constructed, 0);
    container.Start();
    EXPECT_EQ(EagerManager::constructed, 1);
    EXPECT_EQ(Counter::constructed, 1) << "created for the eager manager's injected field";

    auto* manager = container.Get<EagerManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->hadCounterWhenCreated);
    EXPECT_EQ(manager->counter.Get(), container.Get<Counter>());
    EXPECT_EQ(container.Get<Counter>(), container.Get<Counter>());
    EXPECT_EQ(Counter::constructed, 1);

    // Each on its own object, named after the class, kept across scene changes.
    EXPECT_EQ(manager->Owner().Name(), "EagerManager");
    EXPECT_EQ(manager->Owner().GetScene(), &Engine::World::Current().Scenes().SurvivingScene());
    EXPECT_NE(&manager->Owner(), &container.Get<Counter>()->Owner());
}

TEST_F(Containers, UnboundTypesGiveNoneAndSayWhy) {
    Engine::LogCapture log;
    EXPECT_EQ(container.Get<Counter>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nothing is bound to Test.Counter"));
    container.Bind<Counter>();
    container.Bind<Counter>();
    EXPECT_TRUE(log.Contains("cannot bind Test.Counter twice"));
}

TEST_F(Containers, InstantiationThroughTheContainerFillsInjectedFields) {
    container.Bind<Counter>();
    const auto layout = Engine::LayoutReader::Read(
        R"({"kind": "layout", "root": {"name": "S", "components": [
            {"class": "Test.Views.Screen", "fields": {"_header": ".", "_title": "T"}}],
           "children": [{"name": "T", "components": [{"class": "Test.Label"}]}]}})",
        "screen.json", Engine::LayoutKind::Layout);
    ASSERT_TRUE(layout);
    auto& injected = container.Instantiate(*layout);
    EXPECT_EQ(injected.GetComponent<Testing::Screen>()->counter.Get(), container.Get<Counter>());
    // The same parsed layout goes through the free function, which is given no container, so the
    // injected field keeps its empty default.
    auto& plain = Engine::Instantiate(*layout);
    EXPECT_FALSE(plain.GetComponent<Testing::Screen>()->counter) << "not through the container";
}

TEST_F(Containers, AManagerWhoseObjectWasDestroyedIsCreatedAgain) {
    container.Bind<Counter>();
    container.Get<Counter>()->Owner().Destroy();
    // The frame lets the destruction finish before the next Get. The count of 2 is the destroyed
    // Counter plus its replacement.
    runner.RunFrames(1);
    EXPECT_TRUE(container.Get<Counter>());
    EXPECT_EQ(Counter::constructed, 2);
}
