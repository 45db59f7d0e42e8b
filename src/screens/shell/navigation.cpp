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

Engine::Task<bool> Navigation::Load() {
    nav = std::make_unique<ReplacingNavigator>(*this, Owner());
    Engine::Weak<Navigation> self = this;
    nav->onFailure = [self] {
        if (self)
            self->OnFailure();
    };
    Controller* placeholder = FindPlaceholderPage();
    ControllerLoader* loader = ControllerLoader::Instance();

    const Parameters& parameters = ControllerParameter();
    const auto name = parameters->GetString(ParameterKey::InitialControllerName);
    if (const auto type = name ? FindInitialPage(*name) : std::nullopt) {
        Parameters pageParameters =
            parameters->GetDictionary(ParameterKey::InitialControllerParameter);
        if (placeholder)
            placeholder->Owner().Destroy();
        OnWillLoadResources();
        if (!loader)
            co_return false;
        Controller* page = co_await loader->Load(*type, &Owner(), std::move(pageParameters));
        if (!page)
            co_return false;
        nav->PresentLoadedViewController(*page, true, nullptr);
        co_return true;
    }

    if (!placeholder)
        co_return true;
    OnWillLoadResources();
    Controller* page = nullptr;
    if (loader)
        page = co_await loader->Activate(*placeholder, nullptr);
    if (!page) {
        nav->FailLoading();
        co_return false;
    }
    nav->PresentLoadedViewController(*page, true, nullptr);
    co_return true;
}

Controller* Navigation::FindPlaceholderPage() {
    for (Controller* controller : Owner().GetComponentsInChildren<Controller>(true)) {
        if (&controller->Owner() != &Owner())
            return controller;
    }
    return nullptr;
}

void Navigation::OnEscapeKey() {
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

void Navigation::ShowBlackCoverView() {
    if (blackCoverView)
        return;
    blackCoverView = BlackCoverView::ShowFullScreen(Owner(), BlackCoverDepth);
}

void Navigation::HideBlackCoverView() {
    if (!blackCoverView)
        return;
    blackCoverView->Hide();
    blackCoverView.Reset();
}

void Navigation::OnFailure() {
    Engine::Log::Info("ロードに失敗しました");
}

void Navigation::OnClickMenu() {
    if (!Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone())
        return;
    Screens::Open(Screens::Menu);
}

void Navigation::OnApplicationPause(bool paused) {
    if (paused)
        return;
    auto& ads = Engine::Platform::Ads::Current();
    if (ads.IsSupported() && !ads.IsInitialized()) {
        // Test videos in development builds only: a release build must show real ones.
        ads.Initialize(std::string(AdGameId), DevelopmentBuild);
    }
}

}  // namespace Kiln::Controllers::Main
