// The black cover and the sub-canvas family: covers fade between nothing and the opacity of
// their layout; wrappers host a controller on a canvas of their own.

#include <gmock/gmock.h>

#include "engine/anim/object_opacity.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/back_key_service.h"
#include "framework/black_cover_view.h"
#include "framework/replacing_navigator.h"
#include "framework/sub_canvas_controller_modal_style_wrapper.h"
#include "framework/sub_canvas_controller_normal_style_wrapper.h"
#include "framework_fixture.h"

using testing::ElementsAre;
using namespace Testing;

namespace {

// Plays both parts: a proper guest for the normal style wrapper, and the wrong kind of controller
// for the modal one, which expects a dialog.
class SubPage final : public Recording<SubCanvasController> {
public:
    // Names the base class and the layout path, which the registration below makes known to the
    // engine.
    static void Bind(Engine::ClassBuilder<SubPage>& c) {
        c.Base<SubCanvasController>().PrefabPath("Prefabs/Test/SubPage");
    }
};
const bool subPageRegistered = Engine::RegisterClass<SubPage>("Testing.SubPage") != nullptr;

class SubCanvasTest : public FrameworkTest {
protected:
    // The navigator is installed here, before the test body runs; the page test relies on it when
    // it casts host.nav to ReplacingNavigator without a check.
    SubCanvasTest() : host(CreateHost()) { host.Use<ReplacingNavigator>(); }
    Host& host;
};

TEST_F(SubCanvasTest, CoversFadeToTheOpacityOfTheirLayoutAndHideAway) {
    // Holding the factory call as a function lets both kinds of cover go through the same timing
    // checks; they differ in whether the cover has a camera of its own.
    struct Case {
        const char* name;
        std::function<BlackCoverView*(Engine::SceneObject&)> show;
        bool hasCamera;
    };
    const Case cases[] = {
        {"full screen", [](auto& parent) { return BlackCoverView::ShowFullScreen(parent, 12); },
         true},
        {"limited", [](auto& parent) { return BlackCoverView::ShowLimited(parent); }, false},
    };
    // Each round must leave the host without children, because the closing check counts them and
    // the next cover starts from there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackCoverView* cover = c.show(host.Owner());
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->Owner().Parent(), &host.Owner());
        EXPECT_NEAR(cover->maxAlpha, 0.6f, 0.01f) << "the image is authored at 0.6";
        Engine::SceneObject& image = *cover->imageObject;
        EXPECT_FLOAT_EQ(Engine::ObjectOpacity::Get(image), 0);
        EXPECT_EQ(bool(cover->camera), c.hasCamera);
        if (c.hasCamera) {
            EXPECT_EQ(cover->camera->sortingOrder, 12);
        }

        // Halfway to 0.6 after 0.1 s, and full by 0.25 s in total. The 0.07 of slack allows for
        // where the frame steps fall; the end value is held to 0.01.
        runner.RunFor(0.1);
        EXPECT_NEAR(Engine::ObjectOpacity::Get(image), 0.3f, 0.07f);
        runner.RunFor(0.15);
        EXPECT_NEAR(Engine::ObjectOpacity::Get(image), 0.6f, 0.01f);

        // Hide starts the fade and leaves the object alive, so image may still be read at the
        // halfway point. After the second wait it is gone, and the check turns to the host's child
        // count instead.
        cover->Hide();
        runner.RunFor(0.1);
        EXPECT_NEAR(Engine::ObjectOpacity::Get(image), 0.3f, 0.07f);
        runner.RunFor(0.15);
        EXPECT_EQ(host.Owner().ChildCount(), 0u) << "destroyed once faded out";
    }
}

TEST_F(SubCanvasTest, TheModalStyleWrapperHostsADialogAndClosesWithIt) {
    // An ordinary dialog opens first so that the back key already has a holder. Capturing then has
    // to add to the list, and releasing has to give the key back to this dialog instead of just
    // emptying the list.
    Dialog* earlier = nullptr;
    ModalViewController::ShowModal<Dialog>(
        {.parent = &host,
         .onLoad = [&](ModalViewController* dialog) { earlier = dynamic_cast<Dialog*>(dialog); }});
    ASSERT_NE(earlier, nullptr);
    // A reference to the live list, so the sizes checked further down follow the changes without
    // being fetched again.
    auto& captured = BackKeyService::Instance()->capturingControllers;
    // Throws away what the first dialog recorded; the exact sequence expected below would not
    // match otherwise.
    TakeTrace();

    Dialog* loaded = nullptr;
    Dialog* completed = nullptr;
    auto parameters = ParameterDictionary::New();
    // The first callback has run by the time Present returns, as no frame passes before loaded is
    // checked. The second comes with the dismissal.
    SubCanvasControllerModalStyleWrapper::Present<Dialog>(
        &host, parameters, 7, [&](Dialog* dialog) { loaded = dialog; },
        [&](Dialog* dialog) { completed = dialog; });
    ASSERT_NE(loaded, nullptr);
    auto* wrapper = dynamic_cast<SubCanvasControllerModalStyleWrapper*>(loaded->ParentController());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->camera->sortingOrder, 7);
    EXPECT_EQ(loaded->Owner().Parent(), wrapper->content.Get());
    EXPECT_EQ(loaded->ControllerParameter(), parameters);
    EXPECT_EQ(captured.size(), 2u) << "the wrapper took the back key, the hosted dialog not";
    EXPECT_THAT(TakeTrace(), ElementsAre("Host.Freeze", "Dialog.OnLoad", "Dialog.OnWillAppear",
                                         "Dialog.OnDidAppear"))
        << "the wrapper passes its appear notifications on";

    loaded->Dismiss();
    // Compares addresses without reading through them, so it holds whatever has become of the
    // dismissed dialog.
    EXPECT_EQ(completed, loaded);
    ASSERT_EQ(captured.size(), 1u) << "one release for the one capture";
    EXPECT_EQ(captured.back().Get(), earlier);
    EXPECT_EQ(TakeTrace().back(), "Dialog.OnDestroy");
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 1u) << "only the earlier dialog is left";
}

TEST_F(SubCanvasTest, AWrapperWhoseHostedControllerIsOfTheWrongKindFailsToOpen) {
    // SubPage satisfies the template, so the mismatch shows up at run time, when the wrapper finds
    // that its guest is not a modal controller.
    SubCanvasControllerModalStyleWrapper::Present<SubPage>(&host, nullptr, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot load modal view controller"));
    // The half-opened wrapper is gone from the host after this frame, and the back key list shows
    // that it left no capture behind.
    runner.RunFrames(1);
    EXPECT_EQ(host.Owner().ChildCount(), 0u);
    EXPECT_EQ(BackKeyService::Instance()->capturingControllers.size(), 0u);
}

TEST_F(SubCanvasTest, TheNormalStyleWrapperIsAPageAndItsControllerFreezesWithTheSelection) {
    // Presents a page and returns it from a lambda called on the spot. This relies on the
    // completion running before PresentNewViewController returns; otherwise shown would still be
    // null when it is dereferenced.
    auto& first = *dynamic_cast<PageA*>([&] {
        Controller* shown = nullptr;
        host.nav->PresentNewViewController(ControllerClass::Of<PageA>(),
                                           {.completion = [&](Controller* page) { shown = page; }});
        return shown;
    }());
    SubPage* hosted = nullptr;
    // Presented from the page, not from the host, yet the wrapper becomes the current page of the
    // host's navigator.
    SubCanvasControllerNormalStyleWrapper::Present<SubPage>(first, nullptr, 4,
                                                            [&](SubPage* sub) { hosted = sub; });
    ASSERT_NE(hosted, nullptr);
    auto* wrapper =
        dynamic_cast<SubCanvasControllerNormalStyleWrapper*>(hosted->ParentController());
    ASSERT_NE(wrapper, nullptr);
    auto* replacing = static_cast<ReplacingNavigator*>(host.nav.get());
    EXPECT_EQ(replacing->currentPage.Get(), wrapper);
    EXPECT_EQ(replacing->pages.size(), 1u) << "going back stays possible";
    EXPECT_EQ(wrapper->camera->sortingOrder, 4);

    // Selecting the hosted page gives Freeze something to clear. The call goes to the wrapper,
    // while the selection and the raycaster checked belong to its guest, so the freeze must be
    // passed down.
    Engine::EventSystem::Current().SetSelectedObject(&hosted->Owner());
    auto* raycaster = hosted->Owner().GetComponent<Engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    wrapper->Freeze();
    EXPECT_EQ(Engine::EventSystem::Current().SelectedObject(), nullptr);
    EXPECT_FALSE(raycaster->Enabled());
    wrapper->Unfreeze();
    EXPECT_TRUE(raycaster->Enabled());

    hosted->ShowBlackCoverView();
    hosted->ShowBlackCoverView();
    EXPECT_EQ(hosted->Owner().GetComponentsInChildren<BlackCoverView>().size(), 1u)
        << "one cover at a time";
    hosted->HideBlackCoverView();
    // No frame has run since the hide, so it is the call itself that empties the field, not the
    // end of the fade.
    EXPECT_FALSE(hosted->blackCoverView);
}

}  // namespace
