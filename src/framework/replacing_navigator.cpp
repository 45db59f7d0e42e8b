#include "framework/replacing_navigator.h"

void ReplacingNavigator::PresentNewViewController(ControllerClass type, PresentOptions options) {
    if (Controller* current = currentPage.Get())
        current->Freeze();
    OwnerWillLoadResources();
    LoadPage(
        type, std::move(options.parameters),
        [this, canEscape = options.canEscape, completion = std::move(options.completion)](
            Controller& child) { PresentLoadedViewController(child, canEscape, completion); },
        [this] { FailLoading(); });
}

void ReplacingNavigator::PresentLoadedViewController(Controller& child, bool canEscape,
                                                     ControllerCallback completion) {
    Controller* old = currentPage.Get();
    if (old) {
        old->OnWillDisappear();
        pages.push_back(Intent{old->Class(), old->ControllerParameter()});
        if (!canEscape)
            ClearTransitionHistory();
        fadeOut(*old, true, Removed(*old));
    }
    child.ParentController(owner.Get());
    child.Owner().SetActive(false);
    OwnerDidLoadResources();
    child.HasPreviousPage(!pages.empty());
    child.Freeze();
    child.OnWillAppear();
    child.Owner().SetActive(true);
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
    Intent entry = std::move(pages.back());
    pages.pop_back();
    LoadPage(
        entry.ControllerType, entry.ControllerParameter,
        [this, parameters = entry.ControllerParameter](Controller& previous) {
            if (parameters)
                previous.ControllerParameter(parameters);
            ReturnTo(previous);
        },
        [this, entry] {
            pages.push_back(entry);
            if (Controller* stillCurrent = currentPage.Get())
                stillCurrent->Unfreeze();
            OwnerDidLoadResources();
            ReportFailure();
        });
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
    currentPage = &previous;
}

void ReplacingNavigator::ClearTransitionHistory() {
    pages.clear();
    if (Controller* current = currentPage.Get())
        current->HasPreviousPage(false);
}
