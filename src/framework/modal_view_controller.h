#pragma once
// The base of every dialog: opened over another controller with ShowModal, which freezes the
// opener and gives the dialog the back key; closed with Dismiss, which scales the window down
// and fades the background out when the layout sets them, then unfreezes the opener.

#include <functional>
#include <type_traits>

#include "engine/async/pending.h"
#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/controller.h"

class ModalViewController;

// Where a dialog opens; every member may stay empty.
struct ModalRequest {
    // None: the app's root controller.
    Controller* parent = nullptr;
    // None: the parent's own object.
    Engine::SceneObject* parentObject = nullptr;
    Parameters parameters = nullptr;
    // After the dialog has loaded and before it appears.
    std::function<void(ModalViewController*)> onLoad = nullptr;
    // Whether the loaded controller is of the class asked for; none takes any dialog.
    std::function<bool(Controller&)> isRequested = nullptr;
};

// How a dialog's showing ended.
struct ModalResult {
    enum class Outcome {
        Closed,
        // Logged; the opener is usable again.
        NotLoaded,
        // The layout's controller is no dialog of the class asked for (logged).
        OtherClass,
        // Its object was destroyed without closing.
        Gone,
    };
    Outcome outcome = Outcome::NotLoaded;
    // When closed: the dialog as it closes (its object goes at the end of the frame).
    ModalViewController* dialog = nullptr;
};

// The same with callbacks; every member may stay empty.
struct ModalOptions {
    // None: the app's root controller.
    Controller* parent = nullptr;
    // None: the parent's own object.
    Engine::SceneObject* parentObject = nullptr;
    Parameters parameters = nullptr;
    // After the dialog has loaded and before it appears.
    std::function<void(ModalViewController*)> onLoad = nullptr;
    // When it has closed; with none when the layout's controller is not of the class asked
    // for.
    std::function<void(ModalViewController*)> onComplete = nullptr;
    // When it failed to load.
    ErrorCallback onError = nullptr;
};

class ModalViewController : public Controller {
public:
    static constexpr double AnimationSeconds = 0.2;
    static constexpr float HiddenScale = 0.01f;

    using DialogCallback = std::function<void(ModalViewController*)>;
    using Options = ModalOptions;

    // Opens a `T`; see Options.
    template <class T>
    static void ShowModal(Options options = {}) {
        static_assert(std::is_base_of_v<ModalViewController, T>);
        ShowModal(ControllerClass::Of<T>(), std::move(options),
                  [](Controller& loaded) { return dynamic_cast<T*>(&loaded) != nullptr; });
    }
    // The dialog registered under that qualified name. One this build does not have logs a
    // warning and then fails to load the usual way (onError runs, the opener is usable again).
    static void ShowModal(std::string_view qualifiedName, Options options = {});
    // The same for a class known at run time; `isRequested` tells whether the loaded controller
    // is of the class asked for. Runs ShowModal's routine as one of the controller loader's.
    static void ShowModal(ControllerClass type, Options options,
                          std::function<bool(Controller&)> isRequested);
    // Opens the dialog over its parent (frozen while it is open, the dialog taking the back key)
    // and finishes once it has closed or failed to open.
    static Engine::Task<ModalResult> ShowModal(ControllerClass type, ModalRequest request);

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
    void OnDestroyed() override;

    Engine::Weak<Engine::SceneObject> _dialogWindow;
    Engine::Weak<Engine::SceneObject> _background;

private:
    void Appear();
    void Close();

    // Set when it closes, or goes without closing.
    Engine::Pending<bool> _closed;
    float _backgroundOpacity = 1;
    bool _capturedBackKey = false;
    bool _closing = false;
};
