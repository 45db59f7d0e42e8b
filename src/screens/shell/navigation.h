#pragma once
// The navigation shell: the root controller of the main scene. It owns the replacing navigator
// under which every full-screen page is created, passes the back key to the current page,
// freezes and covers the whole screen while a page loads, opens the menu, and starts the ad
// service at the start and when the app comes back from the background.

#include <memory>
#include <string_view>

#include "engine/core/connection.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/black_cover_view.h"
#include "framework/controller.h"
#include "framework/replacing_navigator.h"

namespace Kiln::Controllers::Main {

class Navigation : public Controller {
public:
    struct ParameterKey {
        static constexpr std::string_view InitialControllerName = "ControllerName";
        static constexpr std::string_view InitialControllerParameter = "ControllerParameter";
    };
    static constexpr int BlackCoverDepth = 12;
    // The app's identifier at the rewarded-video service.
    static constexpr std::string_view AdGameId = "4827193";

    Navigator* AsNavigator() override { return nav.get(); }
    void OnLoad(Completion completion) override;
    void OnEscapeKey() override;
    void Freeze() override;
    void Unfreeze() override;
    void ShowBlackCoverView() override;
    void HideBlackCoverView() override;

    // True from the start of a page load until it has loaded or failed.
    bool IsLoadingPage() const { return bool(blackCoverView); }
    void OnFailure();
    // Bound to the header's menu button.
    void OnClickMenu();
    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    static void Bind(Engine::ClassBuilder<Navigation>& c);

    std::unique_ptr<ReplacingNavigator> nav;
    Engine::Weak<BlackCoverView> blackCoverView;

protected:
    void OnCreated() override;

private:
    Controller* FindPlaceholderPage();
    void PresentFirstPage(Controller& page, const Completion& completion);

    Engine::Connection _pauseChanged;
};

}  // namespace Kiln::Controllers::Main
