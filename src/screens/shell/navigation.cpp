/*
 * Brings up the first page of the main scene and then serves the pages shown under it. OnLoad
 * creates the navigator, then loads the page named in the parameters, activates the one already
 * standing in the scene, or finishes with none. The first two ways meet in PresentFirstPage, which
 * hands the page to the navigator and reports success. The loader's callbacks hold the shell
 * weakly, because a load may end after the shell is gone. Separately, the pause signal connected
 * at creation drives the start of the ad service.
 */
#include "screens/shell/navigation.h"

#include "engine/log/log.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/app_lifecycle.h"
#include "framework/controller_loader.h"
#include "framework/hit_testing.h"
#include "screens/open_screen.h"
#include "screens/screen_registry.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

namespace {
#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

// The first page a scene names in its parameters; none (with the reason logged) when it names
// no screen of the game or one this build does not have, so the scene's own page shows.
std::optional<ControllerClass> FindInitialPage(std::string_view name) {
    const Screens::Registered* screen = Screens::Find(name);
    if (!screen) {
        Engine::Log::Error("the scene names '" + std::string(name) +
                           "', which is not in the screen list");
        return std::nullopt;
    }
    // A listed screen can still lack a registered class; the type then has no Info, and the caller
    // falls back to the scene's own page.
    const ControllerClass type = Screens::ClassOf({screen->name});
    return type.Info() ? std::optional(type) : std::nullopt;
}
}  // namespace

void Navigation::Bind(Engine::ClassBuilder<Navigation>& c) {
    c.Base<Controller>().Handler("OnClickMenu", &Navigation::OnClickMenu).ScenePath("Main");
}

void Navigation::OnCreated() {
    _pauseChanged = Engine::Platform::AppLifecycle::PauseChanged().Connect(
        [this](bool paused) { OnApplicationPause(paused); });
    // The app starts in the foreground: without this the videos would wait for the first trip
    // to the background.
    OnApplicationPause(false);
}

void Navigation::OnLoad(Completion completion) {
    // Made before any page work, since PresentFirstPage needs it and AsNavigator returns null
    // until it exists.
    nav = std::make_unique<ReplacingNavigator>(*this, Owner());
    Engine::Weak<Navigation> self = this;
    nav->onFailure = [self] {
        if (self)
            self->OnFailure();
    };
    // Looked up before the choice because both ways use it: a named page replaces it, otherwise it
    // becomes the first page itself.
    Controller* placeholder = FindPlaceholderPage();

    const Parameters& parameters = ControllerParameter();
    // Null parameters and a missing name both count as no name.
    if (const auto name = parameters ? parameters->GetString(ParameterKey::InitialControllerName)
                                     : std::nullopt) {
        if (const auto type = FindInitialPage(*name)) {
            Parameters pageParameters =
                parameters->GetDictionary(ParameterKey::InitialControllerParameter);
            // Destroyed only after the named class has been found, so an unusable name leaves the
            // placeholder for the code below.
            if (placeholder)
                placeholder->Owner().Destroy();
            OnWillLoadResources();
            ControllerLoader* loader = ControllerLoader::Instance();
            if (!loader) {
                CallIfSet(completion, false);
                return;
            }
            loader->LoadSubController(
                Intent{*type, std::move(pageParameters)}, &Owner(),
                [self, completion](Controller* page) {
                    if (!self || !page)
                        return CallIfSet(completion, false);
                    self->PresentFirstPage(*page, completion);
                },
                [completion] { CallIfSet(completion, false); });
            return;
        }
    }

    // A scene with neither a usable name nor a page of its own still counts as loaded, with no
    // page presented.
    if (!placeholder) {
        CallIfSet(completion, true);
        return;
    }
    OnWillLoadResources();
    ControllerLoader* loader = ControllerLoader::Instance();
    // Shared by a missing loader and the loader's own failure, so in both cases the navigator is
    // told and the caller gets false.
    auto failed = [self, completion] {
        if (self && self->nav)
            self->nav->FailLoading();
        CallIfSet(completion, false);
    };
    if (!loader)
        return failed();
    loader->ActivateController(
        *placeholder, nullptr,
        [self, completion](Controller* page) {
            if (!self || !page)
                return CallIfSet(completion, false);
            self->PresentFirstPage(*page, completion);
        },
        failed);
}

// The shell is a Controller too and may turn up in its own search, so controllers on its object
// are passed over and the first one on another object is taken.
Controller* Navigation::FindPlaceholderPage() {
    for (Controller* controller : Owner().GetComponentsInChildren<Controller>(true)) {
        if (&controller->Owner() != &Owner())
            return controller;
    }
    return nullptr;
}

void Navigation::PresentFirstPage(Controller& page, const Completion& completion) {
    nav->PresentLoadedViewController(page, true, nullptr);
    CallIfSet(completion, true);
}

void Navigation::OnEscapeKey() {
    // The navigator exists only once OnLoad has run; a key pressed earlier is dropped.
    if (!nav)
        return;
    if (Controller* page = nav->currentPage.Get())
        page->OnEscapeKey();
}

void Navigation::Freeze() {
    SetPointerHitTesting(Owner(), false);
}

void Navigation::Unfreeze() {
    SetPointerHitTesting(Owner(), true);
}

// Repeated calls keep the cover that is already up, so a single HideBlackCoverView removes it.
void Navigation::ShowBlackCoverView() {
    if (blackCoverView)
        return;
    blackCoverView = BlackCoverView::ShowFullScreen(Owner(), BlackCoverDepth);
}

void Navigation::HideBlackCoverView() {
    if (!blackCoverView)
        return;
    blackCoverView->Hide();
    // Cleared at once, because IsLoadingPage reads this reference and must turn false as soon as
    // the cover is told to hide.
    blackCoverView.Reset();
}

void Navigation::OnFailure() {
    Engine::Log::Info("ロードに失敗しました");
}

void Navigation::OnClickMenu() {
    // Until the tutorial is done a press on the menu button does nothing.
    if (!Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone())
        return;
    Screens::Open(Screens::Menu);
}

void Navigation::OnApplicationPause(bool paused) {
    if (paused)
        return;
    auto& ads = Engine::Platform::Ads::Current();
    // This runs on each return to the foreground: a service already initialised is left alone, one
    // that is not gets another try.
    if (ads.IsSupported() && !ads.IsInitialized()) {
        // Test videos in development builds only: a release build must show real ones.
        ads.Initialize(std::string(AdGameId), DevelopmentBuild);
    }
}

}  // namespace Kiln::Controllers::Main
