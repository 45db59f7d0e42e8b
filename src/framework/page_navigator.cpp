/*
 * Implements the steps from which the navigators build their transitions: loading a page, telling
 * the host about the load and finishing a page's appearance or removal. Appeared, Disappeared and
 * Removed only build callbacks; the lifecycle calls inside them run when a fade hook reports that
 * it is done.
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

Engine::Task<Controller*> PageNavigator::LoadPage(ControllerClass type, Parameters parameters) {
    ControllerLoader* loader = ControllerLoader::Instance();
    if (!loader) {
        Engine::Log::Error("cannot load page (no controller loader).");
        co_return nullptr;
    }
    Controller* page = co_await loader->Load(type, pageParent.Get(), std::move(parameters));
    co_return page;
}

void PageNavigator::Run(Engine::Task<> routine) {
    if (ControllerLoader* loader = ControllerLoader::Instance()) {
        loader->Run(std::move(routine));
        return;
    }
    // Without a loader nothing waits: the load fails at once.
    routine.Start();
}

// The returned function holds a weak pointer to _life and not this, so it can be called after the
// navigator is destroyed. Nothing else owns _life, so it expires together with the navigator.
std::function<bool()> PageNavigator::Alive() const {
    return [life = std::weak_ptr<char>(_life)] { return !life.expired(); };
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
        // Tested again because OnDidAppear may itself have destroyed the page.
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

// Both hooks run before the object is destroyed, so the page can still use its scene object in
// them.
void PageNavigator::Remove(Controller& page) {
    page.OnDidDisappear();
    page.OnDestroy();
    page.Owner().Destroy();
}
