#pragma once
// Draws the canvases of the world through a renderer, letterboxed into its output. A frame is
// drawn and presented only when its draw list differs from the one last presented (or a redraw
// or a capture was asked for), so an idle window shows nothing new and costs nothing to draw.
// What stayed still is kept in a layer between frames (StillLayer) and only what moves is drawn
// over it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/still_layer.h"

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
    // A command in output pixels; an empty clip draws nothing.
    struct Placement {
        const DrawCommand* command;
        RectF dest;
        RectF clip;
        Footprint footprint;
    };

    DrawList BuildDrawList();
    std::vector<Placement> Place(const DrawList& list) const;
    void DrawPlaced(const Placement& placement);
    // `sameOutput`: the output kept its size and contents since the last frame.
    void Draw(const DrawList& list, bool sameOutput);
    bool HasLayer();

    World& _world;
    Renderer& _renderer;
    CanvasViewport _viewport;
    DrawList _presented;
    StillLayer _still;
    std::shared_ptr<Texture> _layer;
    bool _layersUnavailable = false;
    bool _invalid = true;
    uint64_t _presents = 0;
    uint64_t _frames = 0;
};

}  // namespace Engine
