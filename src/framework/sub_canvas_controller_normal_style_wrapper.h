#pragma once
// Shows a sub-canvas controller as a page of the owner's navigator, on a canvas of its own.

#include <functional>

#include "engine/reflect/class_builder.h"
#include "framework/sub_canvas_controller.h"
#include "framework/sub_canvas_wrapper.h"

class SubCanvasControllerNormalStyleWrapper final
    : public SubCanvasWrapper<Controller, SubCanvasController> {
public:
    // Presents the wrapper through `owner`'s navigator (going back stays possible), hosting a
    // `T` with `parameters` on a canvas at `depth`; `completion` gets the hosted controller
    // viewed as a `T`.
    template <class T>
    static void Present(Controller& owner, Parameters parameters, float depth,
                        std::function<void(T*)> completion = nullptr) {
        ControllerCallback presented;
        if (completion) {
            presented = [completion = std::move(completion)](Controller* page) {
                auto* wrapper = dynamic_cast<SubCanvasControllerNormalStyleWrapper*>(page);
                completion(wrapper ? dynamic_cast<T*>(wrapper->controller.Get()) : nullptr);
            };
        }
        owner.PresentViewController<SubCanvasControllerNormalStyleWrapper>(
            {.parameters =
                 WrapperParameters(ControllerClass::Of<T>(), std::move(parameters), depth),
             .completion = std::move(presented)});
    }

    static void Bind(Engine::ClassBuilder<SubCanvasControllerNormalStyleWrapper>& c);
};
