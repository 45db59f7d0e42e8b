#pragma once
// Keeps every page of the history alive; covered pages stay frozen under the top one and
// going back needs no loading. Hiding covered pages is the job of the fadeOut hook.

#include <vector>

#include "framework/page_navigator.h"

class LivingNavigator final : public PageNavigator {
public:
    using PageNavigator::PageNavigator;

    // `canEscape` is ignored: this navigator never forgets its history by itself.
    void PresentNewViewController(ControllerClass type, PresentOptions options) override;
    void DismissCurrentViewController() override;
    // Removes every page but the top one.
    void ClearTransitionHistory() override;

    // The top of the history, or none.
    Controller* currentPage() const;

    // The current page on top.
    std::vector<Engine::Weak<Controller>> pages;

private:
    Engine::Task<> Present(ControllerClass type, PresentOptions options);
};
