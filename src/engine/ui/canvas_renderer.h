#pragma once
// Draws the canvases of the world through a renderer, letterboxed into its output. A frame is
// drawn and presented only when its draw list differs from the one last presented (or a redraw
// or a capture was asked for), so an idle window shows nothing new and costs nothing to draw.
// The list is collected again only for canvases whose content changed; the checking mode
// (KILN_CHECK_DRAW_LIST=1, or checkDrawList) also collects everything every frame and logs an
// error for a change that was missed.
// What stayed still is kept in a layer between frames (StillLayer) and only what moves is drawn
// over it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_draw_cache.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/still_layer.h"

namespace Engine {

class CanvasRenderer {
public:
    CanvasRenderer(World& world, Renderer& renderer);

    // The letterbox and what no canvas covers.
    Color clearColor{0, 0, 0, 1};
    // Compares the kept draw list with a full collection every frame.
    bool checkDrawList = false;

    // The frame loop's render step. True when it presented a frame.
    bool RenderFrame();
    // Draws the next frame even if nothing changed (the window was exposed or resized).
    void Invalidate() { _invalid = true; }
    // Draws now and writes the frame as a PNG, for headless screenshots.
    bool CaptureNow(const std::filesystem::path& file);

    const CanvasViewport& Viewport() const { return _viewport; }
    uint64_t PresentCount() const { return _presents; }
    uint64_t FrameCount() const { return _frames; }
    const CanvasDrawCache& DrawCache() const { return _cache; }
    bool HoldsStillLayer() const { return _layer != nullptr; }

private:
    // A command in output pixels; an empty clip draws nothing.
    struct Placement {
        const DrawCommand* command;
        RectF dest;
        RectF clip;
        Footprint footprint;
    };

    const DrawList& BuildDrawList();
    std::vector<Placement> Place(const DrawList& list) const;
    void DrawPlaced(const Placement& placement);
    // `sameOutput`: the output kept its size and contents since the last frame.
    void Draw(const DrawList& list, bool sameOutput);
    bool HasLayer();

    World& _world;
    Renderer& _renderer;
    CanvasViewport _viewport;
    CanvasDrawCache _cache;
    DrawList _presented;
    StillLayer _still;
    std::shared_ptr<Texture> _layer;
    bool _layersUnavailable = false;
    bool _invalid = true;
    uint64_t _presents = 0;
    uint64_t _frames = 0;
};

}  // namespace Engine
