/*
 * Builds small object trees, runs them frame by frame and compares the order in which component
 * hooks fire. A Recorder appends "object.Hook" to the shared journal, so a test reads as setup, a
 * number of frames, then one expected list. Hooks caused by a direct call (Created, Enabled,
 * Disabled) show up in the journal at once, while Start, the updates and the freeing of destroyed
 * objects need a frame to run. The order of calls between two RunFrames therefore matters as much
 * as the calls themselves. The last tests cover component lookup, hooks that throw and which
 * frames reach the render step.
 */
#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/weak.h"
#include "engine/log/log.h"
#include "world_fixture.h"

using Engine::SceneObject;
using Engine::Weak;
using testing::ElementsAre;
using Testing::Journal;
using Testing::Recorder;

// Adds nothing of its own: the journal and the runner used below are inherited from WorldTest.
class Lifecycle : public Testing::WorldTest {};

TEST_F(Lifecycle, OneComponentGoesThroughEveryHookInOrder) {
    auto& object = SceneObject::Create("a");
    // The object is active, so Created and Enabled run inside this call, before any frame. Start
    // has to wait for the first frame.
    object.AddComponent<Recorder>(journal);
    EXPECT_THAT(journal, ElementsAre("a.Created", "a.Enabled"));
    runner.RunFrames(2);
    object.Destroy();
    // Two entries from adding the component, one Start, and Update plus LateUpdate in each of two
    // frames: 2 + 1 + 4 = 7. Destroy has added nothing yet.
    EXPECT_EQ(journal.size(), 7u) << "destruction waits for the end of the frame";
    runner.RunFrames(1);
    // A dying object is no longer updated in its last frame.
    EXPECT_THAT(journal,
                ElementsAre("a.Created", "a.Enabled", "a.Start", "a.Update", "a.LateUpdate",
                            "a.Update", "a.LateUpdate", "a.Disabled", "a.Destroyed"));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndTreesGoParentFirst) {
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    // The child itself is active, but its parent is not, and that alone holds back the hooks of
    // both objects.
    auto& child = SceneObject::Create("child", &parent);
    // Ticks::None keeps Update and LateUpdate out of the journal, so the list below holds
    // lifecycle hooks only.
    parent.AddComponent<Recorder>(journal, Engine::Ticks::None);
    child.AddComponent<Recorder>(journal, Engine::Ticks::None);
    runner.RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "nothing is created on an inactive object";

    // Three switches without a frame between them. The first creates and enables both components,
    // the second only disables them, and the third enables them again without a second Created.
    // Start has not run by then, so it appears once, in the frame that follows.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    runner.RunFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("parent.Created", "parent.Enabled", "child.Created", "child.Enabled",
                            "parent.Disabled", "child.Disabled", "parent.Enabled", "child.Enabled",
                            "parent.Start", "child.Start"));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    auto& object = SceneObject::Create("a");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, Engine::Ticks::Update);
    // Switched off before the object was ever active, so Created is still outstanding. Activating
    // the object then delivers Created but holds back Enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    runner.RunFrames(2);
    // Start is missing as well: it waits for the first time the component is enabled, not for its
    // creation.
    EXPECT_THAT(journal, ElementsAre("a.Created"));
    recorder.SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a.Created", "a.Enabled", "a.Start", "a.Update"));
}

// Creation and destruction from inside the hooks of a running frame.
TEST_F(Lifecycle, CreationAndDestructionDuringAFrameAreSafe) {
    auto& spawner = SceneObject::Create("spawner");
    auto& victim = SceneObject::Create("victim");
    auto& spawnerRecorder = spawner.AddComponent<Recorder>(journal, Engine::Ticks::Update);
    victim.AddComponent<Recorder>(journal, Engine::Ticks::Update);
    runner.RunFrames(1);
    // Drops the hooks of the setup and the first frame, so that the final list covers exactly the
    // two frames below.
    journal.clear();

    // Also serves as the "already done" flag of the hook: it is empty until the first Update has
    // spawned the child, and later Updates return early while the child lives.
    Weak<SceneObject> spawned;
    // The hook receives the bare name, "Update", while the journal holds it with the object's name
    // in front.
    spawnerRecorder.onHook = [&](const std::string& hook) {
        if (hook != "Update" || spawned)
            return;
        victim.Destroy();
        auto& child = SceneObject::Create("spawned");
        // The spawner is active in the middle of its Update, so the child's Created and Enabled
        // are recorded right here, between the updates of the running frame.
        child.AddComponent<Recorder>(journal, Engine::Ticks::Update);
        spawned = &child;
    };
    // Has to be taken before the frame runs: the frame frees the object, and the plain reference
    // may not be used afterwards.
    Weak<SceneObject> victimHandle = &victim;
    runner.RunFrames(1);
    EXPECT_FALSE(victimHandle) << "freed at the end of the frame";
    EXPECT_TRUE(spawned);
    runner.RunFrames(1);
    // The victim's Update may come before or after the spawner's, but never after Destroy.
    std::erase(journal, "victim.Update");
    // First frame: the spawner updates, the child is created and enabled, and the victim is
    // disabled and destroyed at the end. Second frame: the child starts, then both update. A child
    // spawned during the updates thus gets neither Start nor Update in the frame that made it.
    EXPECT_THAT(journal, ElementsAre("spawner.Update", "spawned.Created", "spawned.Enabled",
                                     "victim.Disabled", "victim.Destroyed", "spawned.Start",
                                     "spawner.Update", "spawned.Update"));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAndDestroyingTwiceIsHarmless) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent);
    child.AddComponent<Recorder>(journal, Engine::Ticks::None);
    Weak<SceneObject> childHandle = &child;
    // The child is already dying when its parent's destruction reaches it, and the parent is
    // destroyed twice. The journal must still hold a single Disabled and a single Destroyed.
    child.Destroy();
    parent.Destroy();
    parent.Destroy();
    runner.RunFrames(1);
    EXPECT_FALSE(childHandle);
    EXPECT_THAT(journal,
                ElementsAre("child.Created", "child.Enabled", "child.Disabled", "child.Destroyed"));
    // The parent carries no Recorder, so the journal cannot show its end. The empty root list
    // does.
    EXPECT_EQ(Engine::World::Current().Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObjectAndWeakHandleKnows) {
    auto& object = SceneObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(journal, Engine::Ticks::None);
    Weak<Recorder> handle = &recorder;
    // Only the component is destroyed and the object lives on, which is why the object can still
    // be asked about it below.
    recorder.Destroy();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr) << "a dying component is not found";
    EXPECT_TRUE(handle) << "but stays reachable until the end of the frame";
    runner.RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.ComponentCount(), 0u);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    auto& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    auto& object = SceneObject::Create("a");
    object.AddComponent<Recorder>(journal, Engine::Ticks::None);
    // No frame runs in this test, so the Disabled and Enabled entries checked at the end come from
    // the SetParent calls themselves.
    EXPECT_TRUE(object.SetParent(&hidden));
    EXPECT_FALSE(object.ActiveInHierarchy());
    // The refused move leaves the tree as it was and fires no hooks: the final list has no entry
    // for it.
    EXPECT_FALSE(hidden.SetParent(&object)) << "a parent cannot move under its own child";
    EXPECT_TRUE(object.SetParent(nullptr));
    EXPECT_THAT(journal, ElementsAre("a.Created", "a.Enabled", "a.Disabled", "a.Enabled"));
}

// An empty base and derived pair, used to show that a search for the base type also finds the
// derived component.
class Marker : public Engine::Component {};
class SpecialMarker : public Marker {};

TEST_F(Lifecycle, FindingComponentsRespectsInactiveObjects) {
    auto& root = SceneObject::Create("root");
    auto& hidden = SceneObject::Create("hidden", &root);
    auto& deep = SceneObject::Create("deep", &hidden);
    auto& special = deep.AddComponent<SpecialMarker>();
    hidden.SetActive(false);

    // Searches skip inactive objects by default, and passing true includes them. The component
    // sits two levels down, below the inactive object.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &special);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
    // The upward search begins at the object itself, and here it finds the component although the
    // object is inactive in the hierarchy.
    EXPECT_EQ(deep.GetComponentInParent<SpecialMarker>(), &special);
    EXPECT_EQ(root.Find("hidden/deep"), &deep);
    EXPECT_EQ(deep.Find("../.."), &root);
    EXPECT_EQ(root.Find("missing/deep"), nullptr);
    // The search over the whole world skips inactive objects too, so the same call finds the
    // component only after the activation below.
    EXPECT_EQ(Engine::World::Current().FindAny<Marker>(), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(Engine::World::Current().FindAny<Marker>(), &special);
}

namespace {
// Throws in each Update. It chooses its ticks in the constructor, so AddComponent needs no
// argument for it.
class Faulty : public Engine::Component {
public:
    Faulty() { SetTicks(Engine::Ticks::Update); }

protected:
    void Update() override { throw std::runtime_error("bad frame"); }
};
}  // namespace

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheOthersStillRun) {
    Engine::LogCapture log;
    SceneObject::Create("faulty").AddComponent<Faulty>();
    // Placed between two faulty components, so an exception before it and one after it are both
    // covered.
    SceneObject::Create("good").AddComponent<Recorder>(journal, Engine::Ticks::Update);
    SceneObject::Create("faulty2").AddComponent<Faulty>();
    runner.RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2);
    // The text leaves out the closing quote and so matches both 'faulty' and 'faulty2': two
    // components in two frames give 4. It also shows that a component that threw is updated again
    // in the next frame.
    EXPECT_EQ(log.Count("Update failed on 'faulty"), 4u);
}

// An object enabled during the updates has neither started nor updated when the frame would be
// drawn: that frame keeps the last picture, but never two frames in a row, so an object enabled
// in every frame cannot keep the screen from being drawn.
TEST_F(Lifecycle, AFrameWithObjectsEnabledAfterTheStartsIsNotDrawn) {
    struct Case {
        const char* what;
        std::vector<int> enablingFrames;  // frames whose update enables a new object
        std::vector<int> drawnFrames;
    };
    // With an object enabled in every frame, frame 0 is skipped, frame 1 is drawn because the one
    // before it was not, 2 is skipped, 3 is drawn and 4 is skipped, which leaves {1, 3}.
    const Case cases[] = {
        {"nothing enabled", {}, {0, 1, 2, 3, 4}},
        {"a page opened in frame 1", {1}, {0, 2, 3, 4}},
        {"an object enabled in every frame", {0, 1, 2, 3, 4}, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the spawner and pages of the previous case, whose pending starts could
        // otherwise hold back a frame of this one.
        Engine::World::Current().Reset();
        int frame = 0;
        std::vector<int> drawn;
        // Notes the current frame number whenever the render step runs, so a number absent from
        // the list is a frame that was not drawn.
        auto drawing = Engine::World::Current().AddSystem(Engine::FrameStep::Render,
                                                          [&] { drawn.push_back(frame); });
        auto& spawner = SceneObject::Create("spawner").AddComponent<Recorder>(journal);
        runner.RunFrames(1);  // the spawner's own start
        drawn.clear();
        spawner.onHook = [&](const std::string& hook) {
            if (hook == "Update" &&
                std::count(c.enablingFrames.begin(), c.enablingFrames.end(), frame))
                SceneObject::Create("page").AddComponent<Recorder>(journal);
        };
        // Counts with the outer variable, since both lambdas captured it by reference and read it
        // during the frame.
        for (frame = 0; frame < 5; ++frame)
            runner.RunFrames(1);
        EXPECT_EQ(drawn, c.drawnFrames);
        // The hook refers to locals of this loop pass, while the spawner lives on until the next
        // Reset, so it is detached before they go.
        spawner.onHook = nullptr;
    }
}
