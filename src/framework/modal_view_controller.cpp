/*
 * Opens a dialog through the controller loader and carries it through to its closing. ShowModal
 * freezes the opener and starts the load; the loaded callback checks the class, captures the back
 * key and calls Appear. Dismiss plays the closing tweens and ends in Close, which unfreezes the
 * opener, reports completion and destroys the dialog's object. A failed load or a dialog of the
 * wrong class unfreezes the opener as well.
 */
#include "framework/modal_view_controller.h"

#include "engine/anim/object_opacity.h"
#include "engine/anim/tweens.h"
#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "framework/back_key_service.h"
#include "framework/controller_loader.h"

namespace {

constexpr std::string_view LoadError = "cannot load modal view controller";

// The step is taken by value, so it lives in the coroutine across the wait.
Engine::Task<> AfterDelay(double seconds, std::function<void()> step) {
    co_await Engine::Delay(seconds);
    step();
}

// The opening tweens give way to the closing ones when a dialog closes while it still opens.
void ScaleWindow(Engine::SceneObject& window, float scale) {
    Engine::Tweens::KillTweensOf(window);
    // The tween takes all three axes, so the current z is passed through and only x and y change.
    const float depth = window.Rect().localScale->z;
    Engine::Tweens::Scale(window, {scale, scale, depth}, ModalViewController::AnimationSeconds);
}

// Ending the running tween first keeps an opening and a closing fade from both driving the
// opacity.
void FadeBackground(Engine::SceneObject& background, float opacity) {
    Engine::Tweens::KillTweensOf(background);
    Engine::Tweens::Opacity(background, opacity, ModalViewController::AnimationSeconds);
}

}  // namespace

void ModalViewController::Bind(Engine::ClassBuilder<ModalViewController>& c) {
    c.Base<Controller>()
        .Field("_dialogWindow", &ModalViewController::_dialogWindow)
        .Optional()
        .Field("_background", &ModalViewController::_background)
        .Optional()
        .Handler("OnClickClose", &ModalViewController::OnClickClose);
}

void ModalViewController::ShowModal(std::string_view qualifiedName, Options options) {
    // The lambda owns a copy of the name, since the load may finish after the caller's text is
    // gone.
    ShowModal(ControllerClass::Named(qualifiedName), std::move(options),
              [name = std::string(qualifiedName)](Controller& loaded) {
                  return loaded.Class().FullName() == name;
              });
}

void ModalViewController::ShowModal(ControllerClass type, Options options,
                                    std::function<bool(Controller&)> isRequested) {
    Controller* parent = options.parent;
    Engine::SceneObject* parentObject = options.parentObject;
    if (!parent)
        parent = Controller::GetRootController();
    if (!parentObject && parent)
        parentObject = &parent->Owner();
    if (parent)
        parent->Freeze();
    // Held weakly because the opener can be destroyed while the dialog loads; the callbacks below
    // test it before use.
    Engine::Weak<Controller> opener = parent;

    auto failed = [opener, onError = std::move(options.onError)] {
        Engine::Log::Error(LoadError);
        if (opener)
            opener->Unfreeze();
        CallIfSet(onError);
    };
    ControllerLoader* loader = ControllerLoader::Instance();
    if (!loader) {
        failed();
        return;
    }
    auto loaded = [opener, isRequested = std::move(isRequested), onLoad = std::move(options.onLoad),
                   onComplete = std::move(options.onComplete)](Controller* controller) {
        auto* dialog = dynamic_cast<ModalViewController*>(controller);
        if (!dialog || (isRequested && !isRequested(*dialog))) {
            Engine::Log::Error(LoadError);
            if (opener)
                opener->Unfreeze();
            CallIfSet(onComplete, nullptr);
            return;
        }
        BackKeyService::Instance()->Capture(*dialog);
        dialog->_capturedBackKey = true;
        dialog->ParentController(opener.Get());
        Engine::Weak<ModalViewController> self = dialog;
        dialog->onModalComplete = [self, onComplete] { CallIfSet(onComplete, self.Get()); };
        CallIfSet(onLoad, dialog);
        dialog->Appear();
    };
    loader->LoadSubController(type, parentObject, std::move(options.parameters), std::move(loaded),
                              std::move(failed));
}

bool ModalViewController::DoesAnimation() const {
    return _dialogWindow || _background;
}

void ModalViewController::Appear() {
    OnWillAppear();
    if (!DoesAnimation()) {
        OnDidAppear();
        return;
    }
    if (auto* window = _dialogWindow.Get()) {
        // The window starts at 0.01 of full size and grows to 1 in 0.2 seconds, the same time the
        // routine below waits before OnDidAppear.
        window->Rect().localScale = {HiddenScale, HiddenScale, 1};
        ScaleWindow(*window, 1);
    }
    if (auto* background = _background.Get()) {
        // The layout's own opacity is the target: a background set to 0.6 drops to 0 and fades
        // back to 0.6, not to 1.
        _backgroundOpacity = Engine::ObjectOpacity::Get(*background);
        Engine::ObjectOpacity::Set(*background, 0);
        FadeBackground(*background, _backgroundOpacity);
    }
    StartRoutine(AfterDelay(AnimationSeconds, [this] { OnDidAppear(); }));
}

void ModalViewController::Dismiss() {
    if (_closing)
        return;
    // Set before the animation starts, so that a second click during its 0.2 seconds cannot
    // schedule another Close.
    _closing = true;
    if (!DoesAnimation()) {
        Close();
        return;
    }
    if (auto* window = _dialogWindow.Get())
        ScaleWindow(*window, HiddenScale);
    if (auto* background = _background.Get())
        FadeBackground(*background, 0);
    StartRoutine(AfterDelay(AnimationSeconds, [this] { Close(); }));
}

// The opener is unfrozen before onModalComplete runs, so a callback that opens another dialog over
// it does not have the new freeze undone here. OnDestroy and the object's destruction follow, so
// the callback still gets the dialog before its teardown.
void ModalViewController::Close() {
    OnDidDisappear();
    if (Controller* opener = ParentController())
        opener->Unfreeze();
    CallIfSet(onModalComplete);
    OnDestroy();
    Owner().Destroy();
    // Only a dialog that took the back key gives it back: a hosted dialog (inside a wrapper)
    // never took it, and popping would take it from another dialog.
    if (_capturedBackKey)
        BackKeyService::Instance()->Release(*this);
}
