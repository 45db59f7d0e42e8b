#pragma once
// Draws the canvases of the world through a renderer, letterboxed into its output. A frame is
// drawn and presented only when its draw list differs from the one last presented (or a redraw
// or a capture was asked for), so an idle window shows nothing new and costs nothing to draw.
// The list is collected again only for canvases whose content changed; the checking mode
// (KILN_CHECK_DRAW_LIST=1, or checkDrawList) also collects everything every frame and logs an
// error for a change that was missed.
// What stayed still is kept in a layer between frames (StillLayer) and only what moves is drawn
// over it. On an output that keeps its pixels between frames (the software renderer's) a frame
// draws and shows only the area that changed (ChangedArea).

#include <cstdint>
#include <memory>
#include <optional>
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
    // EveryChange: each frame that changed is drawn (a window). OnRequest: frames draw nothing,
    // and the list is collected and drawn for a capture (headless runs, where nobody looks
    // between screenshots).
    enum class Drawing { EveryChange, OnRequest };
    Drawing drawing = Drawing::EveryChange;

    // The frame loop's render step. True when it presented a frame.
    bool RenderFrame();
    // Draws the next frame even if nothing changed (the window was exposed or resized).
    void Invalidate() { _invalid = true; }
    // Collects and draws everything now and writes the frame as a PNG.
    bool CaptureNow(const std::filesystem::path& file);
    // Writes the current frame as a PNG, collecting and drawing it first if the output is
    // behind.
    bool CaptureLatest(const std::filesystem::path& file);

    const CanvasViewport& Viewport() const { return _viewport; }
    uint64_t PresentCount() const { return _presents; }
    uint64_t FrameCount() const { return _frames; }
    // Output pixels drawn again by the frames presented so far, and by the last one.
    uint64_t PixelsDrawn() const { return _pixelsDrawn; }
    int64_t LastPixelsDrawn() const { return _lastPixelsDrawn; }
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
    // The list in output pixels as the renderer will draw it: edges on whole pixels, sources and
    // tints rounded as it rounds them, each clip set and cut to the canvas. Two frames that agree
    // here look the same, so a change of less than a pixel (a gauge creeping on) draws nothing.
    DrawList OnPixels(const DrawList& list) const;
    // `list` on pixels.
    std::vector<Placement> Place(const DrawList& list) const;
    // `within`: cut to these output pixels as well.
    void DrawPlaced(const Placement& placement, std::optional<Footprint> within = std::nullopt);
    // `sameOutput`: the output kept its size and contents since the last frame. Gives the
    // rectangles that changed, none when the whole output did.
    std::optional<std::vector<RectF>> Draw(const DrawList& list, bool sameOutput);
    // Draws the still layer anew if the plan asks for it; false when it cannot.
    bool RebuildLayer(const std::vector<Placement>& placed);
    std::vector<RectF> DrawChangedArea(const DrawList& list, const std::vector<Placement>& placed,
                                       const std::vector<Footprint>& footprints, bool layered);
    void Show(const std::optional<std::vector<RectF>>& areas);
    bool HasLayer();

    World& _world;
    Renderer& _renderer;
    CanvasViewport _viewport;
    CanvasDrawCache _cache;
    DrawList _presented;  // on pixels
    std::vector<Footprint> _presentedFootprints;
    StillLayer _still;
    std::shared_ptr<Texture> _layer;
    bool _layersUnavailable = false;
    bool _invalid = true;
    uint64_t _presents = 0;
    uint64_t _frames = 0;
    uint64_t _pixelsDrawn = 0;
    int64_t _lastPixelsDrawn = 0;
};

}  // namespace Engine
