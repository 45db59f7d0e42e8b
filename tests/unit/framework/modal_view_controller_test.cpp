// Dialogs: the order of opening and closing, the scale-and-fade animation on the virtual clock,
// the back key registrations, and the failures of ShowModal.

#include <gmock/gmock.h>

#include "engine/anim/object_opacity.h"
#include "framework/back_key_service.h"
#include "framework/replacing_navigator.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

// Claims the plain dialog's layout, which holds a Dialog.
class OtherDialog final : public Recording<ModalViewController> {
public:
    // The prefab path is the one Dialog uses, so asking for this class loads a layout whose
    // controller fails the cast to OtherDialog.
    static void Bind(Engine::ClassBuilder<OtherDialog>& c) {
        c.Base<ModalViewController>().PrefabPath("Prefabs/Test/Dialog");
    }
};
const bool otherDialogRegistered =
    Engine::RegisterClass<OtherDialog>("Testing.OtherDialog") != nullptr;

// The class and the request are taken by value and so live in the coroutine frame, while the
// result is a reference and must outlive the routine. It stays empty until the showing ends.
Engine::Task<> AwaitShowing(ControllerClass type, ModalRequest request,
                            std::optional<ModalResult>& result) {
    auto showing = ModalViewController::ShowModal(type, std::move(request));
    result = co_await showing;
}

class ModalTest : public FrameworkTest {
protected:
    // The page is made directly by code with no navigator and no parent controller, so it serves
    // as a plain opener and as the root for the back key.
    ModalTest() : page(Engine::SceneObject::Create("Page").AddComponent<PageA>()) {}

    template <class T>
    T* Open(Controller* parent, Parameters parameters = nullptr) {
        // Set by onLoad, which runs inside ShowModal for loads that answer at once. It stays null
        // when the load fails or the layout holds another class. The local is captured by onLoad
        // alone; onComplete and onError can run after Open has returned and capture just the
        // fixture.
        T* opened = nullptr;
        ModalViewController::ShowModal<T>(
            {.parent = parent,
             .parameters = std::move(parameters),
             .onLoad =
                 [&](ModalViewController* dialog) {
                     opened = dynamic_cast<T*>(dialog);
                     Note("onLoad");
                 },
             .onComplete =
                 [this](ModalViewController* dialog) {
                     // The cast gives null both for a null dialog and for one of another class, so
                     // either is noted as "onComplete(none)".
                     Note(dynamic_cast<T*>(dialog) ? "onComplete" : "onComplete(none)");
                 },
             .onError = [this] { Note("onError"); }});
        return opened;
    }
    size_t Captured() { return BackKeyService::Instance()->capturingControllers.size(); }

    PageA& page;
};

TEST_F(ModalTest, ADialogWithoutWindowOrBackgroundOpensAndClosesAtOnce) {
    Dialog* dialog = Open<Dialog>(&page);
    ASSERT_NE(dialog, nullptr);
    // With nothing to animate, both appear calls come within ShowModal. The opener is frozen
    // before the load starts, and onLoad runs before the dialog appears.
    EXPECT_THAT(TakeTrace(), ElementsAre("Page.Freeze", "Dialog.OnLoad", "onLoad",
                                         "Dialog.OnWillAppear", "Dialog.OnDidAppear"));
    EXPECT_EQ(dialog->ParentController(), &page);
    EXPECT_EQ(dialog->Owner().Parent(), &page.Owner()) << "created under the opener's object";
    EXPECT_FALSE(dialog->DoesAnimation());
    EXPECT_EQ(Captured(), 1u);

    dialog->Dismiss();
    // The opener is usable again before onComplete runs, so the callback can act on it, and the
    // dialog is destroyed after its callback.
    EXPECT_THAT(TakeTrace(), ElementsAre("Dialog.OnDidDisappear", "Page.Unfreeze", "onComplete",
                                         "Dialog.OnDestroy"))
        << "no AskClose and no OnWillDisappear for a dialog";
    EXPECT_EQ(Captured(), 0u);
    runner.RunFrames(1);
    EXPECT_EQ(page.Owner().ChildCount(), 0u);
}

TEST_F(ModalTest, AnAnimatedDialogScalesAndFadesOverAFifthOfASecond) {
    AnimatedDialog* dialog = Open<AnimatedDialog>(&page);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->DoesAnimation());
    Engine::SceneObject& window = *dialog->Owner().Find("Window");
    Engine::SceneObject& background = *dialog->Owner().Find("Background");
    // ShowModal has returned but no frame has run yet, so the window and the background are still
    // at the start of the animation, and OnDidAppear is absent from the trace below.
    EXPECT_FLOAT_EQ(window.Rect().localScale->x, ModalViewController::HiddenScale);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(background), 0);
    EXPECT_THAT(TakeTrace(), ElementsAre("Page.Freeze", "AnimatedDialog.OnLoad", "onLoad",
                                         "AnimatedDialog.OnWillAppear"));

    runner.RunFor(0.1);
    // Halfway through the 0.2 s: the scale is near 0.5 on its way to 1, and the opacity near 0.3
    // on its way to 0.6. The tolerances allow for frame steps that don't land exactly on 0.1 s.
    EXPECT_NEAR(window.Rect().localScale->y, 0.5f, 0.1f);
    EXPECT_NEAR(Engine::ObjectOpacity::Get(background), 0.3f, 0.06f);
    EXPECT_TRUE(TakeTrace().empty());
    // 0.1 s plus 0.12 s makes 0.22 s, just past the end of the animation, so the final values can
    // be compared exactly.
    runner.RunFor(0.12);
    EXPECT_THAT(TakeTrace(), ElementsAre("AnimatedDialog.OnDidAppear"));
    EXPECT_FLOAT_EQ(window.Rect().localScale->x, 1);
    EXPECT_FLOAT_EQ(window.Rect().localScale->z, 1);
    EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(background), 0.6f) << "the layout's opacity";

    dialog->Dismiss();
    dialog->Dismiss();  // a second press while it closes changes nothing
    runner.RunFor(0.1);
    // The dialog is closing, but the opener stays frozen and nobody is told until the animation
    // ends.
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_LT(window.Rect().localScale->x, 0.7f);
    runner.RunFor(0.12);
    EXPECT_THAT(TakeTrace(), ElementsAre("AnimatedDialog.OnDidDisappear", "Page.Unfreeze",
                                         "onComplete", "AnimatedDialog.OnDestroy"));
    EXPECT_EQ(Captured(), 0u);
}

TEST_F(ModalTest, FailuresUnfreezeTheOpenerAndLeaveTheBackKeyWithTheOpenDialog) {
    Dialog* open = Open<Dialog>(&page);
    ASSERT_NE(open, nullptr);
    TakeTrace();

    // The first failure is a load that answers false. The opener here is the open dialog, so it is
    // the one frozen and released, and the second OnLoad in the trace belongs to the dialog that
    // fails.
    auto failing = ParameterDictionary::New();
    failing->Set("load", "fail");
    EXPECT_EQ(Open<Dialog>(open, failing), nullptr);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Dialog.Freeze", "Dialog.OnLoad", "Dialog.Unfreeze", "onError"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot load modal view controller"));

    log.Clear();
    // The second failure loads well, but the layout holds a Dialog where OtherDialog was asked
    // for. This ends in onComplete without a dialog, not in onError, though the log line is the
    // same.
    EXPECT_EQ(Open<OtherDialog>(open), nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("Dialog.Freeze", "Dialog.OnLoad", "Dialog.Unfreeze",
                                         "onComplete(none)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot load modal view controller"));

    // One entry is left, the open dialog's own: neither failure may leave an entry above it, or
    // the next press would miss the dialog.
    ASSERT_EQ(Captured(), 1u);
    EXPECT_EQ(BackKeyService::Instance()->capturingControllers.back().Get(), open);
}

TEST_F(ModalTest, AnAwaitedShowingEndsWithHowTheDialogWent) {
    using Outcome = ModalResult::Outcome;
    // What the test does to a dialog once it is open; Nothing is for the cases where none gets
    // that far.
    enum class Then { Dismiss, Destroy, Nothing };
    struct Case {
        const char* what;
        bool failing;
        bool asksForOther;
        Then then;
        Outcome outcome;
    };
    const Case cases[] = {
        {"closed", false, false, Then::Dismiss, Outcome::Closed},
        {"failed to load", true, false, Then::Nothing, Outcome::NotLoaded},
        {"another class in its layout", false, true, Then::Nothing, Outcome::OtherClass},
        {"destroyed without closing", false, false, Then::Destroy, Outcome::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parameters = ParameterDictionary::New();
        if (c.failing)
            parameters->Set("load", "fail");
        ModalRequest request{.parent = &page, .parameters = parameters};
        // The loaded controller is a Dialog, so this test of its class answers false and the
        // showing ends as OtherClass.
        if (c.asksForOther)
            request.isRequested = [](Controller& loaded) {
                return dynamic_cast<OtherDialog*>(&loaded) != nullptr;
            };
        ModalViewController* opened = nullptr;
        request.onLoad = [&opened](ModalViewController* dialog) { opened = dialog; };
        std::optional<ModalResult> result;
        // The routine belongs to the page and uses the policy that keeps running while its owner
        // is disabled, so the wait doesn't depend on the page's state.
        page.StartRoutine(AwaitShowing(ControllerClass::Of<Dialog>(), std::move(request), result),
                          Engine::WhileDisabled::Run);
        if (c.then != Then::Nothing) {
            ASSERT_NE(opened, nullptr);
            EXPECT_FALSE(result) << "it waits while the dialog is open";
            if (c.then == Then::Dismiss)
                opened->Dismiss();
            else
                opened->Owner().Destroy();
        }
        // The frames let the awaiting routine resume and store its result before it is read.
        runner.RunFrames(2);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome);
        // A dialog pointer is handed out for Closed alone; a destroyed dialog is reported as null,
        // so the caller gets no pointer to a dead object.
        EXPECT_EQ(result->dialog, c.outcome == Outcome::Closed ? opened : nullptr);
        EXPECT_EQ(opened != nullptr, c.then != Then::Nothing) << "onLoad only for a dialog shown";
    }
}

TEST_F(ModalTest, WithoutAParentItOpensOverTheRootControllerUnderItsObject) {
    Host& host = CreateHost();
    host.Use<ReplacingNavigator>();
    // With the page placed under the host, both as an object and as a controller, the host becomes
    // the topmost controller. A dialog opened without a parent must therefore freeze the host, not
    // the page.
    page.Owner().SetParent(&host.Owner());
    page.ParentController(&host);
    TakeTrace();
    Dialog* dialog = Open<Dialog>(nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TakeTrace().front(), "Host.Freeze");
    EXPECT_EQ(dialog->ParentController(), &host);
    EXPECT_EQ(dialog->Owner().Parent(), &host.Owner());
}

TEST_F(ModalTest, ADialogPresentsThroughTheShellButNotThroughAPage) {
    Host& host = CreateHost();
    host.Use<ReplacingNavigator>();
    Dialog* overPage = Open<Dialog>(&page);
    Dialog* overShell = Open<Dialog>(&host);
    ASSERT_NE(overPage, nullptr);
    ASSERT_NE(overShell, nullptr);

    // The page has no navigator and no parent that has one, so the request ends in a logged error.
    // The host offers its navigator through AsNavigator, so the same call succeeds for the second
    // dialog.
    overPage->PresentViewController<PageB>();
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "cannot present view controller (no navigator)."));
    PageB* presented = nullptr;
    overShell->PresentViewController<PageB>(
        {.completion = [&](Controller* p) { presented = dynamic_cast<PageB*>(p); }});
    ASSERT_NE(presented, nullptr);
    // The new page belongs to the host, not to the dialog that asked for it.
    EXPECT_EQ(presented->ParentController(), &host);
    EXPECT_TRUE(overShell->Owner().ActiveInHierarchy()) << "the dialog stays until dismissed";
}

class BackKeyTest : public ModalTest {
protected:
    void PressBack() {
        Engine::Input::Current().BackPressed();
        // The press is delivered by running a frame, not by the BackPressed call alone.
        runner.RunFrames(1);
    }
    // Keeps the entries that show who got the key and who closed. It takes the whole trace, so the
    // entries it filters out are gone afterwards.
    Trace EscapesAndCloses() {
        Trace found;
        for (const auto& entry : TakeTrace()) {
            if (entry.find("OnEscapeKey") != std::string::npos ||
                entry.find("OnDestroy") != std::string::npos) {
                found.push_back(entry);
            }
        }
        return found;
    }
};

TEST_F(BackKeyTest, ThePressGoesToTheNewestOpenDialogThenToTheRoot) {
    Dialog* first = Open<Dialog>(&page);
    ASSERT_NE(first, nullptr);
    // Both dialogs come from one layout and would write the same name. The probes read the
    // object's name at each call, so renaming takes effect from the next entry on.
    first->Owner().SetName("First");
    Dialog* second = Open<Dialog>(first);
    ASSERT_NE(second, nullptr);
    second->Owner().SetName("Second");
    TakeTrace();

    PressBack();
    // One press both reaches the dialog and closes it, so the next press finds the dialog below it
    // on top.
    EXPECT_THAT(EscapesAndCloses(), ElementsAre("Second.OnEscapeKey", "Second.OnDestroy"));
    PressBack();
    EXPECT_THAT(EscapesAndCloses(), ElementsAre("First.OnEscapeKey", "First.OnDestroy"));
    PressBack();
    EXPECT_THAT(EscapesAndCloses(), ElementsAre("Page.OnEscapeKey")) << "then the root";
    runner.RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre()) << "no press, no call";
}

TEST_F(BackKeyTest, ADialogThatOpensTheNextBeforeClosingLeavesItTheKey) {
    Dialog* first = Open<Dialog>(&page);
    ASSERT_NE(first, nullptr);
    // Both dialogs have the page as opener, so they are siblings, and the one that closes below is
    // not the newest.
    Dialog* second = Open<Dialog>(&page);
    ASSERT_NE(second, nullptr);
    second->Owner().SetName("Second");
    // Closing the older dialog must take away its own claim on the key and leave the newer
    // dialog's in place.
    first->Dismiss();
    runner.RunFrames(30);
    TakeTrace();
    PressBack();
    EXPECT_THAT(EscapesAndCloses(), ElementsAre("Second.OnEscapeKey", "Second.OnDestroy"));
}

TEST_F(BackKeyTest, ADialogDestroyedWithoutReleaseSendsThePressToTheRoot) {
    Dialog* dialog = Open<Dialog>(&page);
    ASSERT_NE(dialog, nullptr);
    // Destroying the object bypasses Dismiss, so nothing releases the dialog's claim on the back
    // key.
    dialog->Owner().Destroy();
    runner.RunFrames(1);
    TakeTrace();
    PressBack();
    EXPECT_THAT(EscapesAndCloses(), ElementsAre("Page.OnEscapeKey"));
    EXPECT_EQ(Captured(), 1u) << "the dead entry stays until a release pops it";
    BackKeyService::Instance()->Release();
    BackKeyService::Instance()->Release();  // popping an empty stack does nothing
    EXPECT_EQ(Captured(), 0u);
}

TEST_F(BackKeyTest, WithNoControllerAtAllThePressReachesNoOne) {
    page.Owner().Destroy();
    runner.RunFrames(1);
    // No dialog has been opened in this test, so the service is asked for here, before the press.
    BackKeyService::Instance();
    PressBack();
    EXPECT_TRUE(TakeTrace().empty());
}

}  // namespace
