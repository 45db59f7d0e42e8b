// The living navigator keeps every page alive: covered pages only disappear, going back needs
// no loading.

#include <gmock/gmock.h>

#include "framework/living_navigator.h"
#include "framework/replacing_navigator.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

class LivingNavigatorTest : public FrameworkTest {
protected:
    // The host must be declared before the navigator reference, since members initialize in
    // declaration order and Use is called on the host.
    LivingNavigatorTest() : host(CreateHost()), nav(host.Use<LivingNavigator>()) {}

    template <class T>
    T* Present(Parameters parameters = nullptr) {
        // The completion writes to this local, so the helper suits loads that answer within the
        // call; a failed load leaves it null.
        T* shown = nullptr;
        nav.PresentNewViewController(
            ControllerClass::Of<T>(),
            {.parameters = std::move(parameters),
             .completion = [&](Controller* page) { shown = dynamic_cast<T*>(page); }});
        return shown;
    }

    Host& host;
    LivingNavigator& nav;
};

TEST_F(LivingNavigatorTest, PushPushBackKeepsTheCoveredPageAlive) {
    PageA* first = Present<PageA>();
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Host.OnWillLoadResources", "PageA.OnLoad", "Host.OnDidLoadResources",
                            "PageA.HasPreviousPage(false)", "PageA.OnWillAppear",
                            "PageA.OnDidAppear", "PageA.Unfreeze"));

    PageB* second = Present<PageB>();
    ASSERT_NE(second, nullptr);
    // The new page is loaded and told it will appear before the covered page starts to disappear.
    // PageA gets no OnDestroy, which sets this navigator apart from the replacing one.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("PageA.Freeze", "Host.OnWillLoadResources", "PageB.OnLoad",
                            "Host.OnDidLoadResources", "PageB.HasPreviousPage(true)",
                            "PageB.OnWillAppear", "PageA.OnWillDisappear", "PageA.OnDidDisappear",
                            "PageB.OnDidAppear", "PageB.Unfreeze"));
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 2u) << "the covered page stays";

    second->Dismiss();
    // PageA appears again without a second OnLoad and without the host's resource notifications,
    // because its object was only covered.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("PageB.AskClose", "PageB.Freeze", "PageB.OnWillDisappear",
                            "PageB.OnDidDisappear", "PageB.OnDestroy", "PageA.OnWillAppear",
                            "PageA.OnDidAppear", "PageA.Unfreeze"));
    EXPECT_EQ(nav.currentPage(), first);

    first->Dismiss();
    EXPECT_THAT(TakeTrace(), ElementsAre("PageA.AskClose")) << "one page: nothing to go back to";
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 1u);
}

TEST_F(LivingNavigatorTest, ClearingTheHistoryRemovesEveryPageButTheTop) {
    Present<PageA>();
    Present<PageB>();
    PageC* top = Present<PageC>();
    TakeTrace();
    nav.ClearTransitionHistory();
    // Covered pages go from the newest to the oldest, and each gets the disappear calls again
    // although it already had them when it was covered. The top page gets no call at all.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("PageB.OnWillDisappear", "PageB.OnDidDisappear", "PageB.OnDestroy",
                            "PageA.OnWillDisappear", "PageA.OnDidDisappear", "PageA.OnDestroy"));
    // Here the list includes the page on show, so one entry is left after clearing, not zero.
    ASSERT_EQ(nav.pages.size(), 1u);
    EXPECT_EQ(nav.currentPage(), top);
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 1u);
}

TEST_F(LivingNavigatorTest, AFailingPresentLeavesTheHistoryAndCallsOnFailure) {
    PageA* first = Present<PageA>();
    TakeTrace();
    auto parameters = ParameterDictionary::New();
    parameters->Set("load", "fail");
    EXPECT_EQ(Present<PageB>(parameters), nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("PageA.Freeze", "Host.OnWillLoadResources", "PageB.OnLoad",
                                         "Host.OnDidLoadResources", "onFailure"));
    // The failed page never entered the list: the same PageA object is still current and is the
    // single entry.
    EXPECT_EQ(nav.currentPage(), first);
    EXPECT_EQ(nav.pages.size(), 1u);
}

TEST(Navigators, InsertHistoryBeforeIsNotImplemented) {
    // This test has no fixture, so it resets the world itself, before to start empty and after to
    // leave no host behind.
    Engine::World::Current().Reset();
    auto& host = CreateHost();
    auto replacing = std::make_unique<ReplacingNavigator>(host, host.Owner());
    auto living = std::make_unique<LivingNavigator>(host, host.Owner());
    // The casts give both list elements one type, which the braced list needs for its deduction.
    for (PageNavigator* nav : {static_cast<PageNavigator*>(replacing.get()),
                               static_cast<PageNavigator*>(living.get())}) {
        // A new capture for each navigator keeps the first one's error from satisfying the check
        // for the second.
        Engine::LogCapture log;
        nav->InsertHistoryBefore(ControllerClass::Of<PageA>(), ControllerClass::Of<PageB>(),
                                 nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not implemented"));
    }
    EXPECT_TRUE(replacing->pages.empty());
    EXPECT_TRUE(living->pages.empty());
    Engine::World::Current().Reset();
}

}  // namespace
