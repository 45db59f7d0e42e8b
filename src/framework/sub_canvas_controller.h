#pragma once
// A controller shown on a canvas of its own (inside a wrapper): freezing also clears the UI
// selection, and its loading cover covers only its own rectangle.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/black_cover_view.h"
#include "framework/controller.h"

class SubCanvasController : public Controller {
public:
    void Freeze() override;
    void Unfreeze() override;
    void ShowBlackCoverView() override;
    void HideBlackCoverView() override;

    static void Bind(Engine::ClassBuilder<SubCanvasController>& c) { c.Base<Controller>(); }

    // The limited cover while one is shown.
    Engine::Weak<BlackCoverView> blackCoverView;
};
