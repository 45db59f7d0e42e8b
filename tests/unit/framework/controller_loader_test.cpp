// The controller loader: creating from layouts, the load step, both scene switches and the
// root controller activator, with every error line of their failures.

#include <functional>

#include <gmock/gmock.h>

#include "engine/layout/layout_instantiator.h"
#include "framework/root_controller_activator.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

// Has a scene path and no prefab path. The switch tests reach it by loading Next, while some
// activator tests add it to an object directly.
class SceneRoot final : public Recording<Controller> {
public:
    static void Bind(Engine::ClassBuilder<SceneRoot>& c) { c.Base<Controller>().ScenePath("Next"); }
};
// Serves three purposes: without a prefab path it cannot be created as a sub controller, its scene
// Empty yields no controller to a root load, and an instance of it plays the old root in the
// switch tests.
class SceneOnly final : public Recording<Controller> {
public:
    static void Bind(Engine::ClassBuilder<SceneOnly>& c) {
        c.Base<Controller>().ScenePath("Empty");
    }
};
// Its prefab path leads to no layout, so loading fails at the lookup, before any object is
// created.
class Unlisted final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<Unlisted>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/Missing");
    }
};
// Its layout exists but holds no controller, so the failure shows only after the object has been
// created.
class Bodiless final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<Bodiless>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/NoController");
    }
};
// The initializer of this constant runs the registrations before the tests start. Each class's
// Bind supplies the source path that the loader goes by.
const bool loaderClassesRegistered = [] {
    Engine::RegisterClass<SceneRoot>("Testing.SceneRoot");
    Engine::RegisterClass<SceneOnly>("Testing.SceneOnly");
    Engine::RegisterClass<Unlisted>("Testing.Unlisted");
    Engine::RegisterClass<Bodiless>("Testing.Bodiless");
    return true;
}();

class ControllerLoaderTest : public FrameworkTest {
protected:
    ControllerLoaderTest() {
        Engine::World::Current().Scenes().SetSceneBuilder(
            Engine::LayoutSceneBuilder(&Engine::Container::App()));
    }

    // Dereferenced while the fixture is constructed, so the instance has to exist by the time the
    // base fixture's constructor is done.
    ControllerLoader& loader = *ControllerLoader::Instance();
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
};

// Makes a dictionary with one entry. The tests use the key "load" to steer the load step of the
// recording controllers: "fail" fails it, "laterFail" fails it after a delay and "later" delays
// its success.
Parameters With(const char* key, const char* value) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(key, value);
    return parameters;
}

// Each row pairs one way of loading with the error line and the number of leftover objects it
// should give. The loop then treats all rows alike: the completion must stay silent and the error
// callback must come exactly once.
TEST_F(ControllerLoaderTest, EveryFailureSaysWhyAndCallsOnErrorOnce) {
    using Load = std::function<void(ControllerLoader&, Engine::SceneObject&, ControllerCallback,
                                    ErrorCallback)>;
    struct Case {
        const char* name;
        Load load;
        const char* error;  // empty: no error line
        size_t leftBehind;  // objects under the parent afterwards
    };
    const Case cases[] = {
        {"class without a layout",
         [](auto& l, auto& p, auto done, auto fail) {
             l.LoadSubController(ControllerClass::Of<SceneOnly>(), &p, nullptr, done, fail);
         },
         "cannot instantiate controller (unknown source): Testing.SceneOnly", 0},
        {"class this build does not have",
         [](auto& l, auto& p, auto done, auto fail) {
             // Stands for a class known by name only. The name is kept so that the error line can
             // still say what was asked for.
             l.LoadSubController(ControllerClass::Missing("Kiln.Controllers.Main.Later"), &p,
                                 nullptr, done, fail);
         },
         "cannot instantiate controller (unknown source): Kiln.Controllers.Main.Later", 0},
        {"no layout at the path",
         [](auto& l, auto& p, auto done, auto fail) {
             l.LoadSubController(ControllerClass::Of<Unlisted>(), &p, nullptr, done, fail);
         },
         "cannot load controller prefab: Prefabs/Test/Missing", 0},
        {"layout without a controller",
         [](auto& l, auto& p, auto done, auto fail) {
             // Takes the overload that receives class and parameters together as an Intent, so
             // that path is covered as well.
             l.LoadSubController(Intent{ControllerClass::Of<Bodiless>(), nullptr}, &p, done, fail);
         },
         "cannot get component ViewController.", 1},
        {"load step fails",
         [](auto& l, auto& p, auto done, auto fail) {
             // Goes by path instead of by class. A failing load step writes no error line of the
             // loader's own, and the object created for it is removed again, unlike in the case of
             // a layout without a controller.
             l.LoadLocalPrefabController("Prefabs/Test/PageA", &p, With("load", "fail"), done,
                                         fail);
         },
         "", 0},
        {"load step fails later",
         [](auto& l, auto& p, auto done, auto fail) {
             // The template keyword is needed because the loader's type is deduced in this generic
             // lambda. The inner lambda adapts the table's callback, which takes a Controller, to
             // the typed overload, which passes a PageA.
             l.template LoadSubController<PageA>(
                 &p, With("load", "laterFail"), [done](PageA* page) { done(page); }, fail);
         },
         "", 0},
        {"class without a scene",
         [](auto& l, auto&, auto done, auto fail) {
             // PageA has a prefab path but no scene path, and a root controller is loaded through
             // its scene. The parent has no part in this, so its parameter stays unnamed.
             l.LoadRootController(ControllerClass::Of<PageA>(), nullptr, done, fail);
         },
         "cannot instantiate root controller (unknown source): Testing.PageA", 0},
    };
    // All rows share one fixture, so each pass clears the log first and removes its leftover
    // object last. Otherwise an error line or child from one row would count for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        int completed = 0;
        int failed = 0;
        c.load(
            loader, parent, [&](Controller*) { ++completed; }, [&] { ++failed; });
        // The second frame gives a delayed load step time to fail. Counting the calls instead of
        // setting a flag also catches a callback that runs twice.
        runner.RunFrames(2);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(failed, 1);
        if (*c.error) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
        } else {
            EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
        }
        EXPECT_EQ(parent.ChildCount(), c.leftBehind);
        if (c.leftBehind) {
            EXPECT_FALSE(parent.Child(0).ActiveSelf()) << "the inactive object stays as it is";
            parent.Child(0).Destroy();
            // Lets the destruction take effect before the next row counts the parent's children.
            runner.RunFrames(1);
        }
    }
}

TEST_F(ControllerLoaderTest, TheLoadStepRunsInactiveAndCompletesOnceActive) {
    auto given = With("load", "later");
    PageA* loaded = nullptr;
    bool activeAtCompletion = false;
    loader.LoadSubController<PageA>(
        &parent, given,
        [&](PageA* page) {
            loaded = page;
            activeAtCompletion = page->Owner().ActiveSelf();
        },
        nullptr);
    // The object is there as soon as the call returns, before any frame has run; only its load
    // step is still pending.
    ASSERT_EQ(parent.ChildCount(), 1u);
    EXPECT_FALSE(parent.Child(0).ActiveSelf()) << "inactive while it loads";
    EXPECT_EQ(loaded, nullptr);
    runner.RunFrames(2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(activeAtCompletion);
    EXPECT_EQ(loaded->ControllerParameter(), given) << "the caller's dictionary itself";

    // Nothing delays this load step, so the completion has already run when the call returns and
    // no frame is needed. Null parameters reach the controller as an empty dictionary, which
    // spares controllers a null check.
    PageB* withoutParameters = nullptr;
    loader.LoadSubController<PageB>(
        &parent, nullptr, [&](PageB* page) { withoutParameters = page; }, nullptr);
    ASSERT_NE(withoutParameters, nullptr);
    ASSERT_NE(withoutParameters->ControllerParameter(), nullptr);
    EXPECT_TRUE(withoutParameters->ControllerParameter()->Empty());
    EXPECT_THAT(TakeTrace(), ElementsAre("PageA.OnLoad", "PageB.OnLoad"))
        << "the loader sends no appear notifications";
}

// Begins each test with an old root in the active scene, so the trace shows what that root hears
// of the switch and when.
class SceneSwitchTest : public ControllerLoaderTest {
protected:
    // Drops whatever adding the old root has recorded, so the traces begin with the switch itself.
    SceneSwitchTest() : oldRoot(Engine::SceneObject::Create("OldRoot").AddComponent<SceneOnly>()) {
        TakeTrace();
    }

    // The trace with the scene lines of the log in between, as they came.
    void NoteSceneLines() {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. Matching lines are added behind all that is already in the trace, so the
        // expected lists end with them, and their place says nothing about their timing relative
        // to the hooks.
        for (const auto& line : log.Lines()) {
            if (line.text.rfind("Scene", 0) == 0 || line.text.rfind("ActiveScene", 0) == 0) {
                Note(line.text);
            }
        }
        log.Clear();
    }

    SceneOnly& oldRoot;
};

TEST_F(SceneSwitchTest, TheAdditiveSwitchKeepsTheOldSceneUntilTheNewRootHasLoaded) {
    Engine::Scene& oldScene = Engine::World::Current().Scenes().ActiveScene();
    SceneRoot* received = nullptr;
    loader.LoadRootController<SceneRoot>(
        nullptr,
        [&](SceneRoot* root) {
            received = root;
            Note("onComplete");
            EXPECT_TRUE(root->Owner().ActiveSelf());
            EXPECT_TRUE(root->Owner().GetScene()->Root(0).ActiveSelf()) << "every root active";
        },
        [&] { Note("onError"); });
    // Stops at the frame in which the completion ran, or gives up after 10. Running on for a fixed
    // number of frames could outlast the old scene and leave the reference to it dangling at the
    // next check.
    ASSERT_TRUE(runner.RunUntil([&] { return received != nullptr; }, 10));
    EXPECT_TRUE(oldScene.IsLoaded()) << "the old scene's unloading has only started";
    runner.RunFrames(2);
    NoteSceneLines();
    // The new root has loaded before the old one hears anything. The old root then disappears and
    // is destroyed, and only after that does the new root appear.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("NextRoot.OnLoad", "onComplete", "OldRoot.OnWillDisappear",
                            "OldRoot.OnDidDisappear", "OldRoot.OnDestroy", "NextRoot.OnWillAppear",
                            "NextRoot.OnDidAppear", "SceneLoaded: Next (Additive)",
                            "ActiveSceneChanged: Untitled -> Next", "SceneUnloaded: Untitled"));
    EXPECT_EQ(Engine::World::Current().Scenes().FindScene("Untitled"), nullptr);
    EXPECT_FALSE(loader.onSceneLoaded) << "the hook is cleared after use";
}

TEST_F(SceneSwitchTest, AFailingNewRootUnloadsTheNewSceneAndKeepsTheOldOne) {
    int failed = 0;
    // The load step can fail only once Next has been loaded beside Untitled, so undoing the switch
    // means unloading Next again. Since the old root is told of the switch only after a successful
    // load, it needs no restoring.
    loader.LoadRootController<SceneRoot>(With("load", "fail"), nullptr, [&] { ++failed; });
    runner.RunFrames(6);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Engine::World::Current().Scenes().FindScene("Next"), nullptr);
    EXPECT_NE(Engine::World::Current().Scenes().FindScene("Untitled"), nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("NextRoot.OnLoad")) << "the old root hears nothing";
}

// The scene itself loads here, and the failure comes from the search for a controller in it. As
// with a failing load step, the new scene is unloaded again.
TEST_F(SceneSwitchTest, ASwitchToASceneWithoutControllerReportsFailure) {
    int failed = 0;
    loader.LoadRootController<SceneOnly>(nullptr, nullptr, [&] { ++failed; });
    runner.RunFrames(6);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "cannot find a root controller in scene: Empty"));
    EXPECT_EQ(Engine::World::Current().Scenes().FindScene("Empty"), nullptr);
}

// Loads in Single mode, so the old root is destroyed before the new root's load step begins.
// Unlike the additive switch, this leaves no old scene to fall back on once the new root starts
// loading.
TEST_F(SceneSwitchTest, TheImmediateSwitchUninitializesTheOldRootWhenItsSceneGoes) {
    Controller* received = nullptr;
    loader.LoadLocalSceneController(
        "Next", nullptr,
        [&](Controller* root) {
            received = root;
            Note("onComplete");
        },
        nullptr);
    runner.RunFrames(3);
    ASSERT_NE(received, nullptr);
    NoteSceneLines();
    EXPECT_THAT(
        TakeTrace(),
        ElementsAre("OldRoot.OnWillDisappear", "OldRoot.OnDidDisappear", "OldRoot.OnDestroy",
                    "NextRoot.OnLoad", "onComplete", "NextRoot.OnWillAppear",
                    "NextRoot.OnDidAppear", "SceneUnloaded: Untitled",
                    "ActiveSceneChanged: Untitled -> Next", "SceneLoaded: Next (Single)"));
    // The hooks belong to the loader, which lives on after the switch. One left set could answer a
    // later scene change with the callback of this finished switch.
    EXPECT_FALSE(loader.onSceneLoaded);
    EXPECT_FALSE(loader.onSceneUnloaded);
}

class RootControllerActivatorTest : public ControllerLoaderTest {};

// The activator turns its parameter text into the root's dictionary. Only a JSON object has keys
// to take over: the array and the number end up with size 0, while the object with ControllerName
// gives size 1. The root starts up in the same way in each case.
TEST_F(RootControllerActivatorTest, ParameterTextOtherThanAnObjectGivesAnEmptyDictionary) {
    struct Case {
        const char* text;
        size_t size;
    };
    for (const Case& c : {Case{"", 0}, Case{"[1, 2]", 0}, Case{"12", 0},
                          Case{R"({"ControllerName": "PageA"})", 1}}) {
        SCOPED_TRACE(c.text);
        auto& app = Engine::SceneObject::Create("App");
        auto& root = Engine::SceneObject::Create("Root", &app).AddComponent<SceneRoot>();
        auto& activator = app.AddComponent<RootControllerActivator>();
        // Root and text have to be set before the next frame, in which the activator uses them.
        activator.rootViewController = &root;
        activator.controllerParameter = c.text;
        runner.RunFrames(1);
        EXPECT_THAT(TakeTrace(),
                    ElementsAre("Root.OnLoad", "Root.OnWillAppear", "Root.OnDidAppear"));
        EXPECT_EQ(root.ControllerParameter()->Size(), c.size);
        // Root is a child of App, so this removes both before the next case creates objects with
        // the same names.
        app.Destroy();
        runner.RunFrames(1);
    }
}

TEST_F(RootControllerActivatorTest, AFailingRootIsDestroyedWithAnErrorLine) {
    auto& root = Engine::SceneObject::Create("Root").AddComponent<SceneRoot>();
    // No root is assigned here, unlike in the test before, so the activator has to find the
    // controller itself.
    Engine::SceneObject::Create("App").AddComponent<RootControllerActivator>().controllerParameter =
        R"({"load": "fail"})";
    runner.RunFrames(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to activate root controller."));
    // The reference from above may no longer be used, as its object is gone, so the check searches
    // the world instead.
    EXPECT_EQ(Engine::World::Current().FindAny<SceneRoot>(), nullptr);
    (void)root;
}

// Nothing is set in code here: root and parameter text both come with the scene, which covers the
// whole way from the layout to the root's dictionary.
TEST_F(RootControllerActivatorTest, TheFirstSceneStartsItsRootWithTheParametersItCarries) {
    Engine::World::Current().Scenes().LoadSceneAsync("Start", Engine::LoadSceneMode::Single);
    runner.RunFrames(2);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Shell.OnLoad", "Shell.OnWillAppear", "Shell.OnDidAppear"));
    auto* shell = Engine::World::Current().FindAny<SceneRoot>();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->ControllerParameter()->GetString("ControllerName"), "PageA");
}

// Repeats the scene manager's test of a root that leaves during activation, this time with
// controllers among the roots. A root skipped there would stay inactive and its controller would
// never start.
TEST_F(RootControllerActivatorTest, ASingletonThatLeavesItsSceneLeavesTheOtherRootsInPlace) {
    Engine::World::Current().Scenes().LoadSceneAsync("KeptFirst", Engine::LoadSceneMode::Single);
    runner.RunFrames(2);
    Engine::Scene* scene = Engine::World::Current().Scenes().FindScene("KeptFirst");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2u) << "the singleton's object moved to the surviving scene";
    EXPECT_TRUE(scene->Root(0).ActiveInHierarchy());
    EXPECT_TRUE(scene->Root(1).ActiveInHierarchy());
    EXPECT_NE(Engine::World::Current().FindAny<SceneRoot>(), nullptr);
}

}  // namespace
