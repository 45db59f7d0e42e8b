#pragma once
// Shows a dialog on a canvas of its own, opened like any dialog: closing the hosted dialog
// closes the wrapper.

#include <functional>

#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"
#include "framework/sub_canvas_wrapper.h"

class SubCanvasControllerModalStyleWrapper final
    : public SubCanvasWrapper<ModalViewController, ModalViewController> {
public:
    // Opens the wrapper over `owner` with ShowModal, hosting a `T` with `parameters` on a canvas
    // at `depth`; the callbacks get the hosted dialog viewed as a `T`.
    template <class T>
    static void Present(Controller* owner, Parameters parameters, float depth,
                        std::function<void(T*)> onLoad = nullptr,
                        std::function<void(T*)> onComplete = nullptr) {
        ShowModal<SubCanvasControllerModalStyleWrapper>(
            {.parent = owner,
             .parameters =
                 WrapperParameters(ControllerClass::Of<T>(), std::move(parameters), depth),
             .onLoad = Hosted<T>(std::move(onLoad)),
             .onComplete = Hosted<T>(std::move(onComplete))});
    }

    static void Bind(Engine::ClassBuilder<SubCanvasControllerModalStyleWrapper>& c);

protected:
    void Hosting(ModalViewController& hosted) override;

private:
    template <class T>
    static DialogCallback Hosted(std::function<void(T*)> callback) {
        if (!callback)
            return nullptr;
        return [callback = std::move(callback)](ModalViewController* dialog) {
            auto* wrapper = dynamic_cast<SubCanvasControllerModalStyleWrapper*>(dialog);
            callback(wrapper ? dynamic_cast<T*>(wrapper->controller.Get()) : nullptr);
        };
    }
};
