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

class ModalViewController : public Controller {
public:
    static constexpr double AnimationSeconds = 0.2;
    static constexpr float HiddenScale = 0.01f;

    using DialogCallback = std::function<void(ModalViewController*)>;

    // Opens a `T` over `parent` (none: the app's root controller), created under `parentObject`
    // (none: the parent's own object). `onLoad` runs after the dialog has loaded and before it
    // appears, `onComplete` when it has closed (with none when the layout's controller is not a
    // `T`), `onError` when it failed to load.
    template <class T>
    static void ShowModal(Controller* parent = nullptr, Engine::SceneObject* parentObject = nullptr,
                          Parameters controllerParameter = nullptr,
                          std::function<void(T*)> onLoad = nullptr,
                          std::function<void(T*)> onComplete = nullptr,
                          ErrorCallback onError = nullptr) {
        static_assert(std::is_base_of_v<ModalViewController, T>);
        ShowModal(
            ControllerClass::Of<T>(), parent, parentObject, std::move(controllerParameter),
            [](Controller& loaded) { return dynamic_cast<T*>(&loaded) != nullptr; },
            Typed(std::move(onLoad)), Typed(std::move(onComplete)), std::move(onError));
    }
    // The same for a class known at run time; `isRequested` tells whether the loaded controller
    // is of the class asked for.
    static void ShowModal(ControllerClass type, Controller* parent,
                          Engine::SceneObject* parentObject, Parameters controllerParameter,
                          std::function<bool(Controller&)> isRequested, DialogCallback onLoad,
                          DialogCallback onComplete, ErrorCallback onError);

    // True when the layout sets the window or the background.
    virtual bool DoesAnimation() const;
    // Closes with the animation; dialogs do not ask AskClose. A second call while closing does
    // nothing.
    void Dismiss() override;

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
