// The replacing navigator keeps one live page and re-creates earlier ones from their intents.
// Each test compares the calls the pages and the host receive with the order the navigator
// promises.

#include <gmock/gmock.h>

#include "framework/replacing_navigator.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

class ReplacingNavigatorTest : public FrameworkTest {
protected:
    // Members initialize in declaration order, so the host exists before Use makes the navigator
    // for it.
    ReplacingNavigatorTest() : host(CreateHost()), nav(host.Use<ReplacingNavigator>()) {}

    template <class T>
    T* Present(bool canEscape = true, Parameters parameters = nullptr) {
        // Stays null when the load fails, as the completion is then not called; the trace shows
        // onFailure instead of "completion".
        T* shown = nullptr;
        nav.PresentNewViewController(ControllerClass::Of<T>(),
                                     {.canEscape = canEscape,
                                      .parameters = std::move(parameters),
                                      .completion = [&](Controller* page) {
                                          shown = dynamic_cast<T*>(page);
                                          Note("completion");
                                      }});
        return shown;
    }

    Host& host;
    ReplacingNavigator& nav;
};

TEST_F(ReplacingNavigatorTest, PushPushBackRunsEveryStepInOrderAndRecreatesTheFirstPage) {
    auto firstParameters = ParameterDictionary::New();
    PageA* first = Present<PageA>(true, firstParameters);
    ASSERT_NE(first, nullptr);
    // The first page has nothing to replace, yet it is still frozen while it appears and released
    // once it has appeared.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Host.OnWillLoadResources", "PageA.OnLoad", "Host.OnDidLoadResources",
                            "PageA.HasPreviousPage(false)", "PageA.Freeze", "PageA.OnWillAppear",
                            "PageA.OnDidAppear", "PageA.Unfreeze", "completion"));
    EXPECT_EQ(first->ParentController(), &host);

    PageB* second = nullptr;
    first->PresentViewController<PageB>(
        {.completion = [&](Controller* page) { second = dynamic_cast<PageB*>(page); }});
    ASSERT_NE(second, nullptr);
    // PageB must answer its load before PageA disappears and is destroyed. Until then the old page
    // is whole, which is what lets a failed load leave it in place.
    EXPECT_THAT(
        TakeTrace(),
        ElementsAre("PageA.Freeze", "Host.OnWillLoadResources", "PageB.OnLoad",
                    "PageA.OnWillDisappear", "PageA.OnDidDisappear", "PageA.OnDestroy",
                    "Host.OnDidLoadResources", "PageB.HasPreviousPage(true)", "PageB.Freeze",
                    "PageB.OnWillAppear", "PageB.OnDidAppear", "PageB.Unfreeze"));
    // The list holds the intents of earlier pages and not the page on show, so two presented pages
    // make one entry.
    ASSERT_EQ(nav.pages.size(), 1u);
    EXPECT_EQ(nav.pages[0].ControllerType, ControllerClass::Of<PageA>());
    // The destroyed page's object is counted after a frame, when it has left its parent.
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 1u) << "the old page is destroyed";

    second->Dismiss();
    // Going back has its own order: PageA learns of HasPreviousPage before the host hears that
    // loading is done, and PageB leaves after that.
    EXPECT_THAT(
        TakeTrace(),
        ElementsAre("PageB.AskClose", "PageB.Freeze", "Host.OnWillLoadResources", "PageA.OnLoad",
                    "PageA.HasPreviousPage(false)", "Host.OnDidLoadResources",
                    "PageB.OnWillDisappear", "PageB.OnDidDisappear", "PageB.OnDestroy",
                    "PageA.Freeze", "PageA.OnWillAppear", "PageA.OnDidAppear", "PageA.Unfreeze"));
    // PageA is a new object made from its intent, so the earlier pointer must not be used; the
    // first object was destroyed when PageB came in.
    auto* again = dynamic_cast<PageA*>(nav.currentPage.Get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ControllerParameter(), firstParameters) << "the very same dictionary";
    EXPECT_FALSE(again->HasPreviousPage());
    // Going back consumed the single entry, and PageB is not kept for a way forward.
    EXPECT_TRUE(nav.pages.empty());
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 1u);
}

TEST_F(ReplacingNavigatorTest, PresentingWithoutEscapeForgetsTheHistory) {
    Present<PageA>();
    TakeTrace();
    // With canEscape false the history is dropped while PageA is on its way out, hence its extra
    // HasPreviousPage(false) between the two disappear calls.
    PageB* second = Present<PageB>(false);
    ASSERT_NE(second, nullptr);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("PageA.Freeze", "Host.OnWillLoadResources", "PageB.OnLoad",
                            "PageA.OnWillDisappear", "PageA.HasPreviousPage(false)",
                            "PageA.OnDidDisappear", "PageA.OnDestroy", "Host.OnDidLoadResources",
                            "PageB.HasPreviousPage(false)", "PageB.Freeze", "PageB.OnWillAppear",
                            "PageB.OnDidAppear", "PageB.Unfreeze", "completion"));
    EXPECT_TRUE(nav.pages.empty());

    second->Dismiss();
    // The page is asked before the history is looked at, so AskClose appears although the
    // dismissal then goes nowhere.
    EXPECT_THAT(TakeTrace(), ElementsAre("PageB.AskClose")) << "nothing to go back to";
    EXPECT_EQ(nav.currentPage.Get(), second);
}

TEST_F(ReplacingNavigatorTest, AFailingPresentLeavesTheCurrentPageAndCallsOnFailureOnce) {
    // "fail" answers within the present call, "laterFail" one frame later; both must leave the
    // same trace.
    for (const char* how : {"fail", "laterFail"}) {
        SCOPED_TRACE(how);
        // In the second pass PageA from the first is still current. Presenting without escape
        // keeps it out of the history, so the list is empty in both passes.
        PageA* first = Present<PageA>(false);
        TakeTrace();
        auto parameters = ParameterDictionary::New();
        parameters->Set("load", how);
        EXPECT_EQ(Present<PageB>(true, parameters), nullptr);
        // Gives the late answer its frame; for "fail" everything has already happened.
        runner.RunFrames(2);
        EXPECT_THAT(TakeTrace(),
                    ElementsAre("PageA.Freeze", "Host.OnWillLoadResources", "PageB.OnLoad",
                                "Host.OnDidLoadResources", "onFailure"));
        EXPECT_EQ(nav.currentPage.Get(), first);
        EXPECT_TRUE(nav.pages.empty());
        EXPECT_EQ(host.Owner().ChildCount(), 1u) << "the failed page leaves nothing behind";
    }
}

TEST_F(ReplacingNavigatorTest, AFailingBackPutsTheEntryBackAndUnfreezesTheCurrentPage) {
    auto firstParameters = ParameterDictionary::New();
    Present<PageA>(true, firstParameters);
    PageB* second = Present<PageB>();
    TakeTrace();
    firstParameters->Set("load", "fail");  // the re-created first page gets this same dictionary

    second->Dismiss();
    // The navigator releases PageB before it tells the host that loading is over and calls
    // onFailure. PageB gets no disappear call, because the page to go back to never loaded.
    EXPECT_THAT(TakeTrace(), ElementsAre("PageB.AskClose", "PageB.Freeze",
                                         "Host.OnWillLoadResources", "PageA.OnLoad",
                                         "PageB.Unfreeze", "Host.OnDidLoadResources", "onFailure"));
    EXPECT_EQ(nav.currentPage.Get(), second);
    // The entry is back with its dictionary, so a later dismissal can try the same page again.
    ASSERT_EQ(nav.pages.size(), 1u);
    EXPECT_EQ(nav.pages[0].ControllerParameter, firstParameters);
}

TEST_F(ReplacingNavigatorTest, DismissRefusedByAskCloseKeepsTheHistory) {
    Present<PageA>();
    auto parameters = ParameterDictionary::New();
    parameters->Set("close", "refuse");
    PageB* second = Present<PageB>(true, parameters);
    TakeTrace();
    second->Dismiss();
    // The refusal stops the dismissal before anything is frozen or loaded.
    EXPECT_THAT(TakeTrace(), ElementsAre("PageB.AskClose"));
    EXPECT_EQ(nav.pages.size(), 1u);
    EXPECT_EQ(nav.currentPage.Get(), second);
}

TEST_F(ReplacingNavigatorTest, HooksSeeTheDirectionAndTheFirstPageComesInImmediately) {
    // Each hook calls done at once, so a whole transition finishes inside the call that starts it
    // and the trace can be read right after. The flag is true for a present and false for going
    // back.
    nav.fadeIn = [this](Controller& page, bool forward, PageNavigator::Done done) {
        Note("fadeIn " + page.Owner().Name() + (forward ? " forward" : " back"));
        done();
    };
    nav.fadeOut = [this](Controller& page, bool forward, PageNavigator::Done done) {
        Note("fadeOut " + page.Owner().Name() + (forward ? " forward" : " back"));
        done();
    };
    nav.fadeInImmediate = [this](Controller& page) {
        Note("fadeInImmediate " + page.Owner().Name());
    };
    // rfind with position 0 matches at the start of the entry only. Probe entries start with an
    // object's name, so "PageA.OnLoad" is left out and "fadeIn PageB forward" is kept.
    auto isHook = [](const std::string& entry) { return entry.rfind("fade", 0) == 0; };
    auto hooks = [&] {
        Trace found;
        for (const auto& entry : TakeTrace()) {
            if (isHook(entry))
                found.push_back(entry);
        }
        return found;
    };

    Present<PageA>();
    // No page has to leave, so the immediate hook runs in place of fadeIn, and it gets no
    // direction.
    EXPECT_THAT(hooks(), ElementsAre("fadeInImmediate PageA"));
    Present<PageB>();
    EXPECT_THAT(hooks(), ElementsAre("fadeOut PageA forward", "fadeIn PageB forward"));
    nav.DismissCurrentViewController();
    // Both hooks report the direction of the move, so the page that comes in is "back" as well.
    EXPECT_THAT(hooks(), ElementsAre("fadeOut PageB back", "fadeIn PageA back"));
}

TEST_F(ReplacingNavigatorTest, AHeldFadeInKeepsThePageFrozenUntilItsDoneRuns) {
    Present<PageA>();
    PageNavigator::Done held;
    // Stores done instead of calling it, which leaves the transition open until the test runs it.
    nav.fadeIn = [&](Controller&, bool, PageNavigator::Done done) { held = std::move(done); };
    Present<PageB>();
    const Trace beforeDone = TakeTrace();
    // The completion does not wait for the fade: it runs while PageB is still frozen and has not
    // been told that it appeared.
    EXPECT_EQ(beforeDone.back(), "completion");
    EXPECT_EQ(std::count(beforeDone.begin(), beforeDone.end(), "PageB.OnDidAppear"), 0);
    ASSERT_TRUE(held);
    held();
    EXPECT_THAT(TakeTrace(), ElementsAre("PageB.OnDidAppear", "PageB.Unfreeze"));
}

TEST_F(ReplacingNavigatorTest, LoadingAcrossFramesCompletesWhenThePageAnswers) {
    auto parameters = ParameterDictionary::New();
    parameters->Set("load", "later");
    PageA* first = Present<PageA>(true, parameters);
    // The answer comes a frame later, so the present call returns before there is a page to show,
    // and the host has not yet been told that loading ended.
    EXPECT_EQ(first, nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("Host.OnWillLoadResources", "PageA.OnLoad"));
    // One frame brings the answer, the second is a margin.
    runner.RunFrames(2);
    EXPECT_NE(nav.currentPage.Get(), nullptr);
    EXPECT_EQ(TakeTrace().back(), "completion");
    EXPECT_TRUE(nav.currentPage->Owner().ActiveInHierarchy());
}

}  // namespace
