#pragma once
// What both navigators share: the host, the object pages are created under, the failure
// callback and the transition hooks, whose defaults are immediate.

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "framework/controller.h"
#include "framework/navigator.h"

class PageNavigator : public Navigator {
public:
    using Done = std::function<void()>;
    // (page, forward: true when presenting and false when going back, done). A host that
    // replaces a hook must call `done` exactly once.
    using Transition = std::function<void(Controller& page, bool forward, Done done)>;

    PageNavigator(Controller& owner, Engine::SceneObject& pageParent);
    ~PageNavigator() override;
    PageNavigator(const PageNavigator&) = delete;
    PageNavigator& operator=(const PageNavigator&) = delete;

    void InsertHistoryBefore(ControllerClass existingControllerType, ControllerClass type,
                             Parameters parameters) override;

    // The host: gets OnWillLoadResources/OnDidLoadResources around every load and becomes the
    // ParentController of every page.
    Engine::Weak<Controller> owner;
    Engine::Weak<Engine::SceneObject> pageParent;
    ErrorCallback onFailure;
    Transition fadeIn = [](Controller&, bool, Done done) { done(); };
    Transition fadeOut = [](Controller&, bool, Done done) { done(); };
    // Used instead of fadeIn for the first page.
    std::function<void(Controller&)> fadeInImmediate = [](Controller&) {};

protected:
    // A page loaded under pageParent through the controller loader; none when it failed (the
    // reason logged). The caller looks at Alive() before it touches this navigator again.
    Engine::Task<Controller*> LoadPage(ControllerClass type, Parameters parameters);
    // Runs a routine of this navigator's as one of the controller loader's.
    static void Run(Engine::Task<> routine);
    // False once this navigator is gone.
    std::function<bool()> Alive() const;

    void OwnerWillLoadResources();
    void OwnerDidLoadResources();
    void ReportFailure();

    // `done` callbacks for the hooks; they do nothing once the page is gone.
    static Done Appeared(Controller& page);     // OnDidAppear, then Unfreeze
    static Done Disappeared(Controller& page);  // OnDidDisappear
    static Done Removed(Controller& page);      // OnDidDisappear, OnDestroy, object destroyed
    static void Remove(Controller& page);

private:
    std::shared_ptr<char> _life = std::make_shared<char>();
};
