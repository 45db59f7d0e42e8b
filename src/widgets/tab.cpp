/*
 * Turns the layout's parallel lists into one record per tab and switches between them. OnCreated
 * builds the records and has to run before Initialize, which sets the starting looks and gives
 * each button a click listener. A click goes through Select, which reports to OnChanged; SetActive
 * makes the same switch by index without reporting.
 */
#include "widgets/tab.h"

namespace Kiln::Utility::UI {

void TabContentsPair::SetTabInteractable(bool interactable) const {
    auto* button = tab.Get();
    if (button)
        button->SetInteractable(interactable);
    // Without a selected look the button stays visible and just stops being interactable.
    if (auto* selected = optionals.selectedTab.Get()) {
        selected->SetActive(!interactable);
        if (button)
            button->Owner().SetActive(interactable);
    }
}

void TabContentsPair::SetActive(bool isActive) const {
    if (auto* button = tab.Get())
        button->Owner().SetActive(isActive);
    if (auto* body = contentBody.Get())
        body->SetActive(isActive);
    if (auto* selected = optionals.selectedTab.Get())
        selected->SetActive(isActive);
}

void Tab::OnCreated() {
    tabContentsPairs.clear();
    for (size_t i = 0; i < _tabs.size(); ++i) {
        TabContentsPair pair;
        pair.tab = _tabs[i];
        // The button list sets the count: with three buttons and two panels, the third tab gets a
        // null panel.
        pair.contentBody = i < _contentBodies.size() ? _contentBodies[i] : nullptr;
        pair.optionals.selectedTab = i < _selectedTabs.size() ? _selectedTabs[i] : nullptr;
        pair.optionals.forceStartActive = i < _forceStartActive.size() && _forceStartActive[i];
        tabContentsPairs.push_back(pair);
    }
}

void Tab::Initialize() {
    if (_isInitialized)
        return;
    _isInitialized = true;
    Engine::Weak<Tab> self = this;
    for (const TabContentsPair& pair : tabContentsPairs) {
        auto* body = pair.contentBody.Get();
        const bool forced = pair.optionals.forceStartActive;
        // The tab of the panel the layout shows starts selected.
        const bool selectable = forced || !body ? !forced : !body->ActiveSelf();
        // Forced gives false, no panel gives true, and otherwise a panel that is already active
        // gives false.
        pair.SetTabInteractable(selectable);
        if (forced && body)
            body->SetActive(true);
        if (auto* button = pair.tab.Get()) {
            // The weak reference makes a click do nothing once the strip is gone.
            button->onClick.AddListener([self, pair] {
                if (self)
                    self->Select(pair);
            });
        }
    }
}

void Tab::Select(const TabContentsPair& clicked) {
    for (const TabContentsPair& pair : tabContentsPairs) {
        // The listener holds a copy of its pair, so the match is by value, not by address.
        const bool selected = pair == clicked;
        if (auto* body = pair.contentBody.Get())
            body->SetActive(selected);
        pair.SetTabInteractable(!selected);
    }
    // Comes after the loop, so the callback finds the panels already switched.
    if (OnChanged) {
        if (auto* button = clicked.tab.Get())
            OnChanged(*button);
    }
}

Engine::Button* Tab::SetActive(size_t tabIdx) {
    if (tabIdx >= tabContentsPairs.size())
        return nullptr;
    for (size_t i = 0; i < tabContentsPairs.size(); ++i) {
        const TabContentsPair& pair = tabContentsPairs[i];
        pair.SetTabInteractable(i != tabIdx);
        if (auto* body = pair.contentBody.Get())
            body->SetActive(i == tabIdx);
    }
    return tabContentsPairs[tabIdx].tab.Get();
}

}  // namespace Kiln::Utility::UI
