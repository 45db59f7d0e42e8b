// The controller base: its root, presenting without a navigator, typed presenting, freezing.

#include <array>

#include <gmock/gmock.h>

#include "engine/ui/graphic_raycaster.h"
#include "framework/replacing_navigator.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

// Claims PageA's layout, which holds a PageA: whoever asks for an Impostor gets something else.
class Impostor final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<Impostor>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/PageA");
    }
};
const bool impostorRegistered = Engine::RegisterClass<Impostor>("Testing.Impostor") != nullptr;

class ControllerTest : public FrameworkTest {};

// Adds the page directly, without the loader and its load step. The parent given here is only the
// parent object; a parent controller has to be set separately with ParentController.
PageA& CreatePage(const std::string& name, Engine::SceneObject* parent = nullptr) {
    return Engine::SceneObject::Create(name, parent).AddComponent<PageA>();
}

// The chain runs from leaf over middle to top, while the three objects are not nested. Destroying
// top's object therefore leaves the other two alive and cuts only the link between controllers.
TEST_F(ControllerTest, RootControllerFollowsLiveParentsOnly) {
    PageA& top = CreatePage("top");
    PageA& middle = CreatePage("middle");
    PageA& leaf = CreatePage("leaf");
    leaf.ParentController(&middle);
    middle.ParentController(&top);
    EXPECT_EQ(&leaf.RootController(), &top);
    EXPECT_EQ(&top.RootController(), &top) << "no parent: its own root";

    top.Owner().Destroy();
    runner.RunFrames(1);
    EXPECT_EQ(&leaf.RootController(), &middle) << "stops where the parent is gone";
}

// With no controller in the world the answer is null. Otherwise it does not matter which of the
// two pages the search meets, as following the parents from either ends at top.
TEST_F(ControllerTest, GetRootControllerFindsTheRootOfAnyActiveController) {
    EXPECT_EQ(Controller::GetRootController(), nullptr);
    PageA& top = CreatePage("top");
    PageA& leaf = CreatePage("leaf", &top.Owner());
    leaf.ParentController(&top);
    EXPECT_EQ(Controller::GetRootController(), &top);
}

// Covers both ways of lacking a navigator: no parent at all, and a parent that is not one. In
// either case the completion stays silent and no PageB is created.
TEST_F(ControllerTest, PresentingWithoutANavigatorOnlyLogs) {
    PageA& alone = CreatePage("alone");
    PageA& overPage = CreatePage("overPage");
    overPage.ParentController(&alone);  // a page is no navigator
    for (PageA* page : {&alone, &overPage}) {
        log.Clear();
        bool completed = false;
        page->PresentViewController<PageB>({.completion = [&](Controller*) { completed = true; }});
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "cannot present view controller (no navigator)."));
        EXPECT_FALSE(completed);
    }
    EXPECT_EQ(Engine::World::Current().FindAny<PageB>(), nullptr);

    // Empties the trace so that it holds only what Dismiss causes. The page is still asked whether
    // it may close, even though no navigator could remove it.
    TakeTrace();
    alone.Dismiss();
    EXPECT_THAT(TakeTrace(), ElementsAre("alone.AskClose")) << "no navigator: nothing happens";
}

TEST_F(ControllerTest, TypedPresentGivesNoneWhenTheCreatedPageIsAnotherClass) {
    Host& host = CreateHost();
    host.Use<ReplacingNavigator>();
    PageA& page = CreatePage("page", &host.Owner());
    page.ParentController(&host);
    bool called = false;
    Impostor* received = nullptr;
    page.PresentViewController<Impostor>({.completion = [&](Controller* created) {
        called = true;
        received = dynamic_cast<Impostor*>(created);
    }});
    // The completion has to run even on a mismatch, or a caller waiting for it would never go on.
    // The cast gives null for a null pointer as well as for a page of another class.
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
}

TEST_F(ControllerTest, BaseFreezesEveryRaycasterOfItsTreeInactiveOnesIncluded) {
    PageA& page = CreatePage("page");
    auto& shown = Engine::SceneObject::Create("shown", &page.Owner());
    auto& hidden = Engine::SceneObject::Create("hidden", &page.Owner());
    // A search limited to active objects would miss this raycaster. It would then still be enabled
    // if the object were shown while the page is frozen.
    hidden.SetActive(false);
    auto& elsewhere = Engine::SceneObject::Create("elsewhere");
    const std::array raycasters{&shown.AddComponent<Engine::GraphicRaycaster>(),
                                &hidden.AddComponent<Engine::GraphicRaycaster>()};
    // Lies outside the page's tree and shows that freezing does not reach the rest of the world.
    auto& outside = elsewhere.AddComponent<Engine::GraphicRaycaster>();

    page.Freeze();
    EXPECT_FALSE(raycasters[0]->Enabled());
    EXPECT_FALSE(raycasters[1]->Enabled());
    EXPECT_TRUE(outside.Enabled());
    page.Unfreeze();
    EXPECT_TRUE(raycasters[0]->Enabled());
    EXPECT_TRUE(raycasters[1]->Enabled());
}

TEST_F(ControllerTest, SourcePathsAreThoseOfTheActualClass) {
    PageA& page = CreatePage("page");
    EXPECT_EQ(page.prefabPath(), "Prefabs/Test/PageA");
    // The absent scene path is a normal state, not an error; it only means that the class cannot
    // be loaded as a root controller.
    EXPECT_EQ(page.scenePath(), std::nullopt);
    EXPECT_EQ(page.Class(), ControllerClass::Of<PageA>());
    EXPECT_EQ(page.Class().FullName(), "Testing.PageA");
    EXPECT_EQ(ControllerClass::FindByName("Testing.PageB"), ControllerClass::Of<PageB>());
    EXPECT_EQ(ControllerClass::FindByName("Engine.UI.Image"), std::nullopt) << "not a controller";
    EXPECT_EQ(page.AsNavigator(), nullptr);
}

}  // namespace
