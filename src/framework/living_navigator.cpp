/*
 * Treats the page vector as a stack. Presenting loads the page first and pushes it only on
 * success; dismissing pops the top and fades in the page below. The fade hooks receive done
 * callbacks that make the late lifecycle calls and unfreeze the page coming up.
 */
#include "framework/living_navigator.h"

Controller* LivingNavigator::currentPage() const {
    return pages.empty() ? nullptr : pages.back().Get();
}

void LivingNavigator::PresentNewViewController(ControllerClass type, PresentOptions options) {
    Run(Present(type, std::move(options)));
}

Engine::Task<> LivingNavigator::Present(ControllerClass type, PresentOptions options) {
    if (Controller* top = currentPage())
        top->Freeze();
    OwnerWillLoadResources();
    // Taken before the wait because it stays callable after this navigator is gone; no member may
    // be touched until it has been checked.
    const auto alive = Alive();
    Controller* child = co_await LoadPage(type, std::move(options.parameters));
    if (!alive())
        co_return;
    if (!child) {
        OwnerDidLoadResources();
        ReportFailure();
        co_return;
    }
    // Read after the wait, since the history may have changed meanwhile, and before the push,
    // which would make the child its own parent here.
    Controller* parent = currentPage();
    child->ParentController(owner.Get());
    pages.push_back(child);
    OwnerDidLoadResources();
    child->HasPreviousPage(pages.size() > 1);
    child->OnWillAppear();
    if (parent) {
        parent->OnWillDisappear();
        fadeOut(*parent, true, Disappeared(*parent));
    }
    if (pages.size() > 1) {
        fadeIn(*child, true, Appeared(*child));
    } else {
        fadeInImmediate(*child);
        child->OnDidAppear();
        child->Unfreeze();
    }
    CallIfSet(options.completion, child);
}

void LivingNavigator::DismissCurrentViewController() {
    if (pages.size() < 2)
        return;
    Engine::Weak<Controller> child = pages.back();
    pages.pop_back();
    if (child) {
        child->Freeze();
        child->OnWillDisappear();
        fadeOut(*child, false, Removed(*child));
    }
    if (Controller* parent = currentPage()) {
        parent->OnWillAppear();
        fadeIn(*parent, false, Appeared(*parent));
    }
}

void LivingNavigator::ClearTransitionHistory() {
    if (pages.empty())
        return;
    Engine::Weak<Controller> top = pages.back();
    pages.pop_back();
    // With pages A, B, C, the top C is set aside, B and then A are removed without a fade, and C
    // goes back in.
    while (!pages.empty()) {
        Engine::Weak<Controller> page = pages.back();
        pages.pop_back();
        if (!page)
            continue;
        page->OnWillDisappear();
        Remove(*page);
    }
    pages.push_back(top);
}
