#include "framework/modal_view_controller.h"

#include "engine/anim/object_opacity.h"
#include "engine/anim/tweens.h"
#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "framework/back_key_service.h"
#include "framework/controller_loader.h"

namespace {

constexpr std::string_view LoadError = "cannot load modal view controller";

Engine::Task<> AfterDelay(double seconds, std::function<void()> step) {
    co_await Engine::Delay(seconds);
    step();
}

// The opening tweens give way to the closing ones when a dialog closes while it still opens.
void ScaleWindow(Engine::SceneObject& window, float scale) {
    Engine::Tweens::KillTweensOf(window);
    const float depth = window.Rect().localScale->z;
    Engine::Tweens::Scale(window, {scale, scale, depth}, ModalViewController::AnimationSeconds);
}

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
    ShowModal(ControllerClass::Named(qualifiedName), std::move(options),
              [name = std::string(qualifiedName)](Controller& loaded) {
                  return loaded.Class().FullName() == name;
              });
}

Engine::Task<ModalResult> ModalViewController::ShowModal(ControllerClass type,
                                                         ModalRequest request) {
    Controller* parent = request.parent ? request.parent : Controller::GetRootController();
    Engine::SceneObject* parentObject = request.parentObject;
    if (!parentObject && parent)
        parentObject = &parent->Owner();
    if (parent)
        parent->Freeze();
    Engine::Weak<Controller> opener = parent;
    auto refuse = [&opener](ModalResult::Outcome outcome) {
        Engine::Log::Error(LoadError);
        if (opener)
            opener->Unfreeze();
        return ModalResult{outcome};
    };

    ControllerLoader* loader = ControllerLoader::Instance();
    Controller* loaded = nullptr;
    if (loader)
        loaded = co_await loader->Load(type, parentObject, std::move(request.parameters));
    if (!loaded)
        co_return refuse(ModalResult::Outcome::NotLoaded);
    auto* dialog = dynamic_cast<ModalViewController*>(loaded);
    if (!dialog || (request.isRequested && !request.isRequested(*dialog)))
        co_return refuse(ModalResult::Outcome::OtherClass);

    BackKeyService::Instance()->Capture(*dialog);
    dialog->_capturedBackKey = true;
    dialog->ParentController(opener.Get());
    Engine::Weak<ModalViewController> shown = dialog;
    const Engine::Pending<bool> closed = dialog->_closed;
    CallIfSet(request.onLoad, dialog);
    if (shown)
        shown->Appear();
    if (!co_await closed)
        co_return ModalResult{ModalResult::Outcome::Gone};
    co_return ModalResult{ModalResult::Outcome::Closed, shown.Get()};
}

namespace {
// The callbacks' side of a dialog's showing.
Engine::Task<> Report(Engine::Task<ModalResult> showing, ModalOptions options) {
    const ModalResult result = co_await showing;
    switch (result.outcome) {
        case ModalResult::Outcome::Closed:
            CallIfSet(options.onComplete, result.dialog);
            break;
        case ModalResult::Outcome::NotLoaded:
            CallIfSet(options.onError);
            break;
        case ModalResult::Outcome::OtherClass:
            CallIfSet(options.onComplete, nullptr);
            break;
        case ModalResult::Outcome::Gone:
            break;
    }
}
}  // namespace

void ModalViewController::ShowModal(ControllerClass type, Options options,
                                    std::function<bool(Controller&)> isRequested) {
    auto showing = ShowModal(type, {.parent = options.parent,
                                    .parentObject = options.parentObject,
                                    .parameters = std::move(options.parameters),
                                    .onLoad = std::move(options.onLoad),
                                    .isRequested = std::move(isRequested)});
    auto report = Report(std::move(showing), std::move(options));
    if (ControllerLoader* loader = ControllerLoader::Instance()) {
        loader->Run(std::move(report));
        return;
    }
    // Without a loader nothing waits: it fails at once.
    report.Start();
}

void ModalViewController::OnDestroyed() {
    _closed.Complete(false);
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
        window->Rect().localScale = {HiddenScale, HiddenScale, 1};
        ScaleWindow(*window, 1);
    }
    if (auto* background = _background.Get()) {
        _backgroundOpacity = Engine::ObjectOpacity::Get(*background);
        Engine::ObjectOpacity::Set(*background, 0);
        FadeBackground(*background, _backgroundOpacity);
    }
    StartRoutine(AfterDelay(AnimationSeconds, [this] { OnDidAppear(); }));
}

void ModalViewController::Dismiss() {
    if (_closing)
        return;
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

void ModalViewController::Close() {
    OnDidDisappear();
    if (Controller* opener = ParentController())
        opener->Unfreeze();
    CallIfSet(onModalComplete);
    _closed.Complete(true);
    OnDestroy();
    Owner().Destroy();
    // Only a dialog that took the back key gives it back: a hosted dialog (inside a wrapper)
    // never took it, and popping would take it from another dialog.
    if (_capturedBackKey)
        BackKeyService::Instance()->Release(*this);
}
