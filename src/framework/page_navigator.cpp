/*
 * Supplies the loading and lifecycle steps that navigators combine. LoadPage passes a request to
 * ControllerLoader and lets the answer through only while the navigator lives; Appeared,
 * Disappeared and Removed pack the calls that have to wait until a transition hook reports its
 * end.
 */
#include "framework/page_navigator.h"

#include "engine/log/log.h"
#include "framework/controller_loader.h"

PageNavigator::PageNavigator(Controller& owner, Engine::SceneObject& pageParent)
    : owner(&owner), pageParent(&pageParent) {}

PageNavigator::~PageNavigator() = default;

void PageNavigator::InsertHistoryBefore(ControllerClass, ControllerClass, Parameters) {
    Engine::Log::Error("not implemented");
}

void PageNavigator::LoadPage(ControllerClass type, Parameters parameters,
                             std::function<void(Controller&)> loaded,
                             std::function<void()> failed) {
    // Expires when the navigator is destroyed and _life goes with it. The callbacks passed in may
    // hold a plain pointer to the navigator, so a late answer must not reach them.
    std::weak_ptr<char> life = _life;
    auto onComplete = [life, loaded = std::move(loaded)](Controller* page) {
        if (!life.expired() && page)
            loaded(*page);
    };
    auto onError = [life, failed] {
        if (!life.expired())
            failed();
    };
    ControllerLoader* loader = ControllerLoader::Instance();
    // Here the failure callback runs before LoadPage returns, so a caller must have its own state
    // ready before calling.
    if (!loader) {
        Engine::Log::Error("cannot load page (no controller loader).");
        onError();
        return;
    }
    loader->LoadSubController(type, pageParent.Get(), std::move(parameters), std::move(onComplete),
                              std::move(onError));
}

void PageNavigator::OwnerWillLoadResources() {
    if (Controller* host = owner.Get())
        host->OnWillLoadResources();
}

void PageNavigator::OwnerDidLoadResources() {
    if (Controller* host = owner.Get())
        host->OnDidLoadResources();
}

void PageNavigator::ReportFailure() {
    CallIfSet(onFailure);
}

PageNavigator::Done PageNavigator::Appeared(Controller& page) {
    return [page = Engine::Weak<Controller>(page)] {
        if (!page)
            return;
        page->OnDidAppear();
        // Checked again because OnDidAppear may itself have removed the page.
        if (page)
            page->Unfreeze();
    };
}

PageNavigator::Done PageNavigator::Disappeared(Controller& page) {
    return [page = Engine::Weak<Controller>(page)] {
        if (page)
            page->OnDidDisappear();
    };
}

PageNavigator::Done PageNavigator::Removed(Controller& page) {
    return [page = Engine::Weak<Controller>(page)] {
        if (page)
            Remove(*page);
    };
}

// The page gets both notices while its object still exists; destroying the object comes last.
void PageNavigator::Remove(Controller& page) {
    page.OnDidDisappear();
    page.OnDestroy();
    page.Owner().Destroy();
}
