/*
 * Default behaviour shared by controllers: loading and closing succeed at once, the back key
 * dismisses, and page loads are bracketed by freeze and cover. Moving between screens is delegated
 * to the navigator found one step up the parent chain, so a controller without a parent can
 * neither present nor dismiss. Answers arrive through callbacks that may run inside the call or
 * much later.
 */
#include "framework/controller.h"

#include <algorithm>
#include <vector>

#include "engine/async/pending.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "framework/navigator.h"

ControllerClass Controller::Class() const {
    return ControllerClass::OfObject(*this);
}

Controller& Controller::RootController() {
    // A cycle of parents is a mistake of the caller; stopping at the first repeat keeps it a
    // wrong answer rather than a hang.
    std::vector<const Controller*> visited{this};
    // With A and B as each other's parent, starting at A moves to B, sees A again and returns B;
    // starting at B returns A.
    Controller* root = this;
    while (Controller* parent = root->ParentController()) {
        if (std::find(visited.begin(), visited.end(), parent) != visited.end())
            break;
        visited.push_back(parent);
        root = parent;
    }
    return *root;
}

Controller* Controller::GetRootController() {
    Controller* any = Engine::World::Current().FindAny<Controller>();
    return any ? &any->RootController() : nullptr;
}

std::optional<std::string> Controller::prefabPath() const {
    return Class().PrefabPath();
}

std::optional<std::string> Controller::scenePath() const {
    return Class().ScenePath();
}

Navigator* Controller::AsNavigator() {
    return dynamic_cast<Navigator*>(this);
}

Engine::Task<bool> Controller::Load() {
    Engine::Pending<bool> answer;
    // The callback and this routine share one pending answer. OnLoad may answer before it returns,
    // as the base does, or later; a controller that never answers leaves the routine suspended.
    OnLoad([answer](bool loaded) mutable {
        if (answer.IsDone()) {
            Engine::Log::Error("controller reported its load twice; the second answer is ignored");
            return;
        }
        answer.Complete(loaded);
    });
    const bool loaded = co_await answer;
    co_return loaded;
}

void Controller::OnLoad(Completion completion) {
    CallIfSet(completion, true);
}

void Controller::AskClose(Completion completion) {
    CallIfSet(completion, true);
}

void Controller::OnEscapeKey() {
    Dismiss();
}

void Controller::OnWillLoadResources() {
    // Input is frozen before the cover appears, and OnDidLoadResources undoes the two in reverse,
    // so the page cannot be touched while the cover is being shown or hidden.
    Freeze();
    ShowBlackCoverView();
}

void Controller::OnDidLoadResources() {
    HideBlackCoverView();
    Unfreeze();
}

void Controller::PresentViewController(ControllerClass type, PresentOptions options) {
    Navigator* nav = navigator();
    if (!nav) {
        Engine::Log::Error("cannot present view controller (no navigator).");
        return;
    }
    nav->PresentNewViewController(type, std::move(options));
}

void Controller::Dismiss() {
    // AskClose may answer after a delay, such as a confirmation by the user, and the controller
    // may be gone by then. The navigator is looked up only once the answer is in, so a parent
    // changed meanwhile is respected; without one nothing happens.
    Engine::Weak<Controller> self = this;
    AskClose([self](bool mayClose) {
        if (!mayClose || !self)
            return;
        if (Navigator* nav = self->navigator())
            nav->DismissCurrentViewController();
    });
}

Navigator* Controller::navigator() const {
    // Only the direct parent is asked; a navigator further up the chain is not found.
    Controller* parent = ParentController();
    return parent ? parent->AsNavigator() : nullptr;
}
