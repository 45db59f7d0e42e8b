/*
 * Swaps one live page for another and keeps only what is needed to load the earlier ones again.
 * Presenting records the old page as an intent and removes it through fadeOut; going back takes
 * the last intent, loads its page and then removes the current one. Each load runs as a coroutine
 * that checks the navigator is still alive before it touches a member.
 */
#include "framework/replacing_navigator.h"

void ReplacingNavigator::PresentNewViewController(ControllerClass type, PresentOptions options) {
    Run(Present(type, std::move(options)));
}

Engine::Task<> ReplacingNavigator::Present(ControllerClass type, PresentOptions options) {
    if (Controller* current = currentPage.Get())
        current->Freeze();
    OwnerWillLoadResources();
    const auto alive = Alive();
    Controller* child = co_await LoadPage(type, std::move(options.parameters));
    if (!alive())
        co_return;
    if (!child) {
        FailLoading();
        co_return;
    }
    PresentLoadedViewController(*child, options.canEscape, options.completion);
}

void ReplacingNavigator::PresentLoadedViewController(Controller& child, bool canEscape,
                                                     ControllerCallback completion) {
    Controller* old = currentPage.Get();
    if (old) {
        old->OnWillDisappear();
        // Recorded before fadeOut, whose default removes the page at once. With history [A] and
        // current page B, presenting C gives [A, B]; when canEscape is false the list is then
        // emptied, and C gets HasPreviousPage(false).
        pages.push_back(Intent{old->Class(), old->ControllerParameter()});
        if (!canEscape)
            ClearTransitionHistory();
        fadeOut(*old, true, Removed(*old));
    }
    child.ParentController(owner.Get());
    // Kept inactive until OnWillAppear has run, so the page is not shown before that hook has
    // prepared it.
    child.Owner().SetActive(false);
    OwnerDidLoadResources();
    child.HasPreviousPage(!pages.empty());
    child.Freeze();
    child.OnWillAppear();
    child.Owner().SetActive(true);
    // Only tested for null: the page behind this pointer may already have been removed by fadeOut.
    if (old) {
        fadeIn(child, true, Appeared(child));
    } else {
        fadeInImmediate(child);
        child.OnDidAppear();
        child.Unfreeze();
    }
    currentPage = &child;
    CallIfSet(completion, &child);
}

void ReplacingNavigator::FailLoading() {
    OwnerDidLoadResources();
    ReportFailure();
}

void ReplacingNavigator::DismissCurrentViewController() {
    Controller* current = currentPage.Get();
    if (!current || pages.empty())
        return;
    current->Freeze();
    OwnerWillLoadResources();
    // The entry leaves the history before the load, so ReturnTo sees only the pages still behind
    // it: from [A, B], B is loaded while [A] remains. A failed load pushes B back and unfreezes
    // the current page.
    Intent entry = std::move(pages.back());
    pages.pop_back();
    Run(GoBack(std::move(entry)));
}

Engine::Task<> ReplacingNavigator::GoBack(Intent entry) {
    const auto alive = Alive();
    Controller* previous = co_await LoadPage(entry.ControllerType, entry.ControllerParameter);
    if (!alive())
        co_return;
    if (!previous) {
        pages.push_back(entry);
        if (Controller* stillCurrent = currentPage.Get())
            stillCurrent->Unfreeze();
        OwnerDidLoadResources();
        ReportFailure();
        co_return;
    }
    if (entry.ControllerParameter)
        previous->ControllerParameter(entry.ControllerParameter);
    ReturnTo(*previous);
}

void ReplacingNavigator::ReturnTo(Controller& previous) {
    previous.HasPreviousPage(!pages.empty());
    previous.ParentController(owner.Get());
    OwnerDidLoadResources();
    if (Controller* current = currentPage.Get()) {
        current->OnWillDisappear();
        fadeOut(*current, false, Removed(*current));
    }
    previous.Freeze();
    previous.OnWillAppear();
    fadeIn(previous, false, Appeared(previous));
    // Assigned last, because the code above still needs currentPage to find the page that is
    // leaving.
    currentPage = &previous;
}

void ReplacingNavigator::ClearTransitionHistory() {
    // Intents own no live pages, so dropping them is enough and no lifecycle hooks have to run.
    pages.clear();
    if (Controller* current = currentPage.Get())
        current->HasPreviousPage(false);
}
