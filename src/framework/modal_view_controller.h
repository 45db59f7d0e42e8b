#pragma once
// The base of every dialog: opened over another controller with ShowModal, which freezes the
// opener and gives the dialog the back key; closed with Dismiss, which scales the window down
// and fades the background out when the layout sets them, then unfreezes the opener.

#include <functional>
#include <type_traits>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/controller.h"

class ModalViewController;

// Where a dialog opens and who hears of it; every member may stay empty.
struct ModalOptions {
    // None: the app's root controller.
    Controller* parent = nullptr;
    // None: the parent's own object.
    Engine::SceneObject* parentObject = nullptr;
    Parameters parameters;
    // After the dialog has loaded and before it appears.
    std::function<void(ModalViewController*)> onLoad;
    // When it has closed; with none when the layout's controller is not of the class asked
    // for.
    std::function<void(ModalViewController*)> onComplete;
    // When it failed to load.
    ErrorCallback onError;
};

class ModalViewController : public Controller {
public:
    static constexpr double AnimationSeconds = 0.2;
    static constexpr float HiddenScale = 0.01f;

    using DialogCallback = std::function<void(ModalViewController*)>;
    using Options = ModalOptions;

    // Opens a `T` over `parent`, created under `parentObject`; see Options.
    template <class T>
    static void ShowModal(Controller* parent = nullptr, Engine::SceneObject* parentObject = nullptr,
                          Parameters controllerParameter = nullptr,
                          std::function<void(T*)> onLoad = nullptr,
                          std::function<void(T*)> onComplete = nullptr,
                          ErrorCallback onError = nullptr) {
        static_assert(std::is_base_of_v<ModalViewController, T>);
        ShowModal(
            ControllerClass::Of<T>(),
            Options{parent, parentObject, std::move(controllerParameter), Typed(std::move(onLoad)),
                    Typed(std::move(onComplete)), std::move(onError)},
            [](Controller& loaded) { return dynamic_cast<T*>(&loaded) != nullptr; });
    }
    // The dialog registered under that qualified name. One this build does not have logs a
    // warning and then fails to load the usual way (onError runs, the opener is usable again).
    static void ShowModal(std::string_view qualifiedName, Options options = {});
    // The same for a class known at run time; `isRequested` tells whether the loaded controller
    // is of the class asked for.
    static void ShowModal(ControllerClass type, Options options,
                          std::function<bool(Controller&)> isRequested);

    // The close button of every dialog: Dismiss.
    void OnClickClose() { Dismiss(); }

    // True when the layout sets the window or the background.
    virtual bool DoesAnimation() const;
    // Closes with the animation; dialogs do not ask AskClose. A second call while closing does
    // nothing.
    void Dismiss() override;

    // The dialog's window, when its layout has one.
    const Engine::SceneObject* DialogWindow() const { return _dialogWindow.Get(); }

    // Set by ShowModal; called once when the dialog has closed.
    std::function<void()> onModalComplete;

    static void Bind(Engine::ClassBuilder<ModalViewController>& c);

protected:
    Engine::Weak<Engine::SceneObject> _dialogWindow;
    Engine::Weak<Engine::SceneObject> _background;

private:
    template <class T>
    static DialogCallback Typed(std::function<void(T*)> callback) {
        if (!callback)
            return nullptr;
        return [callback = std::move(callback)](ModalViewController* dialog) {
            callback(dynamic_cast<T*>(dialog));
        };
    }
    void Appear();
    void Close();

    float _backgroundOpacity = 1;
    bool _capturedBackKey = false;
    bool _closing = false;
};
