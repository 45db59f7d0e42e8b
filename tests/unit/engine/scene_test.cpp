/*
 * Drives the scene manager through whole frames on a headless runner and checks which scenes,
 * objects and events come out. The fixture writes small JSON layouts, installs a builder that
 * turns them into scenes and records the manager's three signals as lines of text, so the tests
 * can compare their order. A load or unload returns an operation at once and does its work in
 * later frames, so a test runs frames before it looks at the result. The base fixture resets the
 * world around each test, and the tests rely on starting in a scene called Untitled.
 */
#include "engine/core/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"
#include "layout_fixture.h"

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// Moves its own root into the surviving scene as soon as it is created, as singletons do.
class SurvivorOnCreate : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<SurvivorOnCreate>&) {}

protected:
    void OnCreated() override { Engine::World::Current().Scenes().KeepAcrossScenes(Owner()); }
};
// Registered during static initialization, so the class name in Singletons.json can be resolved by
// the time a test builds that scene.
const Engine::ClassInfo* const survivorClass =
    Engine::RegisterClass<SurvivorOnCreate>("Test.SurvivorOnCreate");

class Scenes : public Testing::WorldTest {
protected:
    Scenes() {
        manager().SetSceneBuilder(Engine::LayoutSceneBuilder(nullptr));
        assets.Write("Scenes/Main.json", R"({"kind": "scene", "roots": [
            {"name": "Shell", "components": [{"class": "Test.Label", "fields": {"text": "main"}}]},
            {"name": "Header"}]})");
        assets.Write("Scenes/Other.json", R"({"kind": "scene", "roots": [{"name": "OtherRoot"}]})");
        assets.Write("Scenes/Singletons.json", R"({"kind": "scene", "roots": [
            {"name": "Singleton", "components": [{"class": "Test.SurvivorOnCreate"}]},
            {"name": "Shell"}, {"name": "Header"}]})");
        // This file exists and parses, but its component names a class that nobody registers, so
        // the failure comes while building. The name Missing covers the other case, where there is
        // no file.
        assets.Write(
            "Scenes/Broken.json",
            R"({"kind": "scene", "roots": [{"name": "A", "components": [{"class": "Nope"}]}]})");
        auto& scenes = manager();
        connections.push_back(scenes.activeSceneChanged.Connect([this](Scene& from, Scene& to) {
            events.push_back("ActiveSceneChanged: " + from.Name() + " -> " + to.Name());
        }));
        connections.push_back(scenes.sceneLoaded.Connect([this](Scene& scene, LoadSceneMode mode) {
            events.push_back("SceneLoaded: " + scene.Name() +
                             (mode == LoadSceneMode::Single ? " (Single)" : " (Additive)"));
        }));
        connections.push_back(scenes.sceneUnloaded.Connect(
            [this](Scene& scene) { events.push_back("SceneUnloaded: " + scene.Name()); }));
    }
    static Engine::SceneManager& manager() { return Engine::World::Current().Scenes(); }

    Testing::AssetFolder assets;
    std::vector<std::string> events;
    // Declared after events and so destroyed before it, because the connected handlers write to
    // events. The base class resets the world only after both are gone.
    std::vector<Engine::Connection> connections;
};

}  // namespace

TEST_F(Scenes, SingleLoadReplacesEverySceneButTheSurvivors) {
    auto& keeper = SceneObject::Create("Keeper");
    manager().KeepAcrossScenes(keeper);
    // Both objects begin in Untitled, and only the keeper is moved out of it. The weak pointer can
    // be tested after the load, when a plain reference would dangle.
    Engine::Weak<SceneObject> untitledObject = &SceneObject::Create("Temporary");

    auto operation = manager().LoadSceneAsync("Main", LoadSceneMode::Single);
    EXPECT_FALSE(operation->IsDone());
    runner.RunFrames(1);
    ASSERT_TRUE(operation->Succeeded());
    EXPECT_EQ(operation->Progress(), 1.0f);
    Scene& main = manager().ActiveScene();
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_EQ(operation->GetScene(), &main);
    EXPECT_EQ(main.RootCount(), 2u);
    EXPECT_TRUE(main.Root(0).ActiveInHierarchy());
    EXPECT_EQ(main.Root(0).GetComponent<Testing::Label>()->text, "main");
    EXPECT_FALSE(untitledObject) << "the old scene's objects are gone";
    EXPECT_TRUE(keeper.ActiveInHierarchy());
    // A single load reports the old scene's end first, then the change of the active scene, then
    // the new scene. The handler for the change still reads the old scene's name, although its
    // unloading was already reported.
    EXPECT_THAT(events,
                ElementsAre("SceneUnloaded: Untitled", "ActiveSceneChanged: Untitled -> Main",
                            "SceneLoaded: Main (Single)"));
    EXPECT_EQ(manager().FindScene("Untitled"), nullptr);
    // The surviving scene that now holds the keeper is not counted among the loaded ones.
    EXPECT_EQ(manager().LoadedScenes().size(), 1u);
}

TEST_F(Scenes, AdditiveLoadWaitsAtNinetyPercentWhileActivationIsHeldBack) {
    auto operation = manager().LoadSceneAsync("Other", LoadSceneMode::Additive);
    // Must come before the first frame, since a load that may activate can finish within one
    // frame.
    operation->SetAllowActivation(false);
    runner.RunFrames(3);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    // Until activation the scene can be reached through its operation only: its objects exist, but
    // a search by name does not find it.
    EXPECT_EQ(manager().FindScene("Other"), nullptr);
    ASSERT_TRUE(operation->GetScene());
    EXPECT_FALSE(operation->GetScene()->Root(0).ActiveInHierarchy()) << "built, not yet active";

    operation->SetAllowActivation(true);
    runner.RunFrames(1);
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(manager().ActiveScene().Name(), "Untitled") << "additive keeps the active scene";
    EXPECT_THAT(events, ElementsAre("SceneLoaded: Other (Additive)"));

    // Untitled may go now because Other is loaded too. Here the active scene changes before the
    // unload is reported, the reverse of the order in a single load.
    Scene* untitled = manager().FindScene("Untitled");
    ASSERT_TRUE(untitled);
    auto unload = manager().UnloadSceneAsync(*untitled);
    runner.RunFrames(1);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(manager().ActiveScene().Name(), "Other");
    EXPECT_THAT(events,
                ElementsAre("SceneLoaded: Other (Additive)",
                            "ActiveSceneChanged: Untitled -> Other", "SceneUnloaded: Untitled"));
}

TEST_F(Scenes, AMissingOrBrokenSceneFailsAndLeavesTheLoadedOnes) {
    // A successful single load would replace Untitled, so finding it still active shows that a
    // failed load removes nothing.
    for (const char* name : {"Missing", "Broken"}) {
        Engine::LogCapture log;
        auto operation = manager().LoadSceneAsync(name, LoadSceneMode::Single);
        runner.RunFrames(1);
        EXPECT_TRUE(operation->IsDone()) << name;
        EXPECT_FALSE(operation->Succeeded()) << name;
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, std::string("cannot load scene '") + name + "'"));
        EXPECT_EQ(manager().ActiveScene().Name(), "Untitled");
    }
    Engine::LogCapture log;
    auto unload = manager().UnloadSceneAsync(manager().ActiveScene());
    runner.RunFrames(1);
    EXPECT_FALSE(unload->Succeeded()) << "the only loaded scene stays";
    // Covers all three failed operations: neither the two loads nor the refused unload sent an
    // event.
    EXPECT_TRUE(events.empty());
}

// Singleton is the first of three roots and leaves while they are being activated. Shell then
// slides from index 1 to 0 and Header from 2 to 1, so a plain walk by index that went on to 1
// would pass over Shell and leave it inactive.
TEST_F(Scenes, ARootLeavingForTheSurvivorsDuringActivationSkipsNoOtherRoot) {
    auto operation = manager().LoadSceneAsync("Singletons", LoadSceneMode::Single);
    runner.RunFrames(1);
    ASSERT_TRUE(operation->Succeeded());
    Scene& scene = manager().ActiveScene();
    ASSERT_EQ(scene.RootCount(), 2u);
    EXPECT_TRUE(scene.Root(0).ActiveInHierarchy()) << scene.Root(0).Name();
    EXPECT_TRUE(scene.Root(1).ActiveInHierarchy()) << scene.Root(1).Name();
    EXPECT_EQ(manager().SurvivingScene().Root(0).Name(), "Singleton");
}
