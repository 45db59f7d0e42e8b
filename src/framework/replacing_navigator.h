#pragma once
// Keeps one live page and remembers earlier pages as intents; going back re-creates the page
// from its class and the very dictionary it had. The history never holds the current page.

#include <vector>

#include "framework/intent.h"
#include "framework/page_navigator.h"

class ReplacingNavigator final : public PageNavigator {
public:
    using PageNavigator::PageNavigator;

    void PresentNewViewController(ControllerClass type, PresentOptions options) override;
    void DismissCurrentViewController() override;
    // Empties the history; the current page can no longer go back.
    void ClearTransitionHistory() override;

    // The steps after a successful load, for a host that loaded its first page itself (between
    // its own OnWillLoadResources and this call).
    void PresentLoadedViewController(Controller& child, bool canEscape,
                                     ControllerCallback completion);
    // The steps after a failed load: the host's OnDidLoadResources, then onFailure.
    void FailLoading();

    std::vector<Intent> pages;
    Engine::Weak<Controller> currentPage;

private:
    Engine::Task<> Present(ControllerClass type, PresentOptions options);
    Engine::Task<> GoBack(Intent entry);
    void ReturnTo(Controller& previous);
};
