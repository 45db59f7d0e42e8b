#pragma once
// Draws the canvases of the world through a renderer, letterboxed into its output. A frame is
// drawn and presented only when its draw list differs from the one last presented (or a redraw
// or a capture was asked for), so an idle window shows nothing new and costs nothing to draw.

#include <cstdint>

#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"

namespace Engine {

class CanvasRenderer {
public:
    CanvasRenderer(World& world, Renderer& renderer);

    // The letterbox and what no canvas covers.
    Color clearColor{0, 0, 0, 1};

    // The frame loop's render step. True when it presented a frame.
    bool RenderFrame();
    // Draws the next frame even if nothing changed (the window was exposed or resized).
    void Invalidate() { _invalid = true; }
    // Draws now and writes the frame as a PNG, for headless screenshots.
    bool CaptureNow(const std::filesystem::path& file);

    const CanvasViewport& Viewport() const { return _viewport; }
    uint64_t PresentCount() const { return _presents; }
    uint64_t FrameCount() const { return _frames; }

private:
    DrawList BuildDrawList();
    void Draw(const DrawList& list);

    World& _world;
    Renderer& _renderer;
    CanvasViewport _viewport;
    DrawList _presented;
    bool _invalid = true;
    uint64_t _presents = 0;
    uint64_t _frames = 0;
};

}  // namespace Engine
