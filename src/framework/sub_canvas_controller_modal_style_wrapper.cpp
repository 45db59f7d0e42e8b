/*
 * Registers the dialog wrapper's fields and prefab, and ties its closing to the hosted dialog.
 */
#include "framework/sub_canvas_controller_modal_style_wrapper.h"

using ModalWrapper = SubCanvasControllerModalStyleWrapper;

void ModalWrapper::Bind(Engine::ClassBuilder<ModalWrapper>& c) {
    c.Base<ModalViewController>()
        .Field<Engine::Weak<Engine::Canvas>>("camera", &ModalWrapper::camera)
        .Field<Engine::Weak<Engine::SceneObject>>("content", &ModalWrapper::content)
        .PrefabPath("Prefabs/SubCanvasControllerModalStyleWrapper");
}

void ModalWrapper::Hosting(ModalViewController& hosted) {
    // The weak capture lets the hosted dialog complete harmlessly after the wrapper has been
    // destroyed.
    hosted.onModalComplete = [wrapper = Engine::Weak<ModalWrapper>(this)] {
        if (wrapper)
            wrapper->Dismiss();
    };
}
