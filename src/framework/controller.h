#pragma once
// A controller: the component on the root object of a screen's or dialog's layout (or of a
// scene) that loads its own data, is told when it appears and disappears, can block its own
// input, and moves the user to other screens through its parent's navigator.
//
// Life of a controller: created inactive from its layout; ControllerParameter assigned; OnLoad
// (the only step that may fail) while still inactive; made active; ParentController set;
// OnWillAppear, the appearing transition, OnDidAppear; Freeze/Unfreeze around every moment the
// user must not touch it; OnWillDisappear, OnDidDisappear, OnDestroy, then its object destroyed.

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/callbacks.h"
#include "framework/controller_class.h"
#include "framework/navigator.h"
#include "framework/parameter_dictionary.h"

class Controller : public Engine::Component {
public:
    // The registered class of this object's actual type.
    ControllerClass Class() const;

    // Never none: an empty dictionary until the loader assigns the caller's (none stays empty).
    const Parameters& ControllerParameter() const { return _controllerParameter; }
    void ControllerParameter(Parameters parameters) {
        _controllerParameter = parameters ? std::move(parameters) : ParameterDictionary::New();
    }
    // The host (for a page), the controller a dialog was opened over, or a wrapper; none when
    // unset or no longer alive.
    Controller* ParentController() const { return _parentController.Get(); }
    void ParentController(Controller* parent) { _parentController = parent; }
    virtual bool HasPreviousPage() const { return _hasPreviousPage; }
    virtual void HasPreviousPage(bool hasPreviousPage) { _hasPreviousPage = hasPreviousPage; }

    // Follows ParentController while it is alive; a controller without a parent is its own root.
    Controller& RootController();
    // The root of any active controller in the app; none when there is no controller.
    static Controller* GetRootController();

    // The class-level PrefabPath or ScenePath of the actual class, none when it declares none.
    virtual std::optional<std::string> prefabPath() const;
    virtual std::optional<std::string> scenePath() const;

    // This controller when its class is a navigator, else none.
    virtual Navigator* AsNavigator();

    // Loads what the screen needs, once, while inactive with its parameters assigned; true when
    // loaded. Runs as a routine of this controller. The base asks OnLoad.
    virtual Engine::Task<bool> Load();
    // The same for a controller that answers by callback: must call `completion` exactly once.
    // The base succeeds at once.
    virtual void OnLoad(Completion completion);
    virtual void OnWillAppear() {}
    virtual void OnDidAppear() {}
    virtual void OnWillDisappear() {}
    virtual void OnDidDisappear() {}
    // Called right before the controller's object is destroyed.
    virtual void OnDestroy() {}
    // True when the controller may close. The base allows it at once.
    virtual void AskClose(Completion completion);
    virtual void Freeze() {}
    virtual void Unfreeze() {}
    // The back key reached this controller. The base dismisses it.
    virtual void OnEscapeKey();
    virtual void ShowBlackCoverView() {}
    virtual void HideBlackCoverView() {}
    // Around every page load of a host: the base freezes and covers, then uncovers and unfreezes.
    virtual void OnWillLoadResources();
    virtual void OnDidLoadResources();

    // Opens a page of class `T` through the navigator.
    template <class T>
    void PresentViewController(PresentOptions options = {}) {
        PresentViewController(ControllerClass::Of<T>(), std::move(options));
    }
    // Hands everything to the parent's navigator; without one, logs an error and does nothing.
    void PresentViewController(ControllerClass type, PresentOptions options = {});
    // Asks AskClose, then goes back one page in the parent's navigator.
    virtual void Dismiss();

    static void Bind(Engine::ClassBuilder<Controller>&) {}

protected:
    Controller() = default;

    // The AsNavigator of the parent, or none without a live parent.
    Navigator* navigator() const;

private:
    Parameters _controllerParameter = ParameterDictionary::New();
    Engine::Weak<Controller> _parentController;
    bool _hasPreviousPage = false;
};
