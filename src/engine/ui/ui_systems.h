#pragma once
// Hooks the UI into the frame loop: pointer dispatch through the event system, and (when there
// is a renderer) the canvases drawn in the render step. Connected while this object lives.
// The draw list's checking mode runs with or without a renderer: without one the kept list is
// still built and compared, only nothing is drawn.

#include <memory>

#include "engine/core/connection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_renderer.h"

namespace Engine {

class UiSystems {
public:
    // `renderer` may be null: input and layout still run, nothing is drawn.
    UiSystems(World& world, Renderer* renderer,
              bool checkDrawList = CanvasDrawCache::CheckingAskedFor());

    // None without a renderer.
    CanvasRenderer* Canvas() { return _canvas.get(); }
    // Whether the last frame presented something.
    bool LastFramePresented() const { return _presented; }

private:
    std::unique_ptr<CanvasRenderer> _canvas;
    // Without a renderer, for the checking mode.
    std::unique_ptr<CanvasDrawCache> _checked;
    CanvasViewport _checkedViewport;
    Connection _pointer;
    Connection _render;
    bool _presented = false;
};

}  // namespace Engine
