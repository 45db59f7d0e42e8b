/*
 * Turns the world's canvases into presented frames, doing no more work than the change calls for.
 * RenderFrame follows the output size, gets the draw list from the cache and returns early when
 * nothing new is to be shown. Otherwise Draw converts the commands to output pixels, lets
 * StillLayer tell still from moving ones, and draws the moving ones over the kept layer. The list
 * becomes _presented after Draw, because the plan compares it with the list of the frame before.
 */
#include "engine/ui/canvas_renderer.h"
#include <algorithm>

#include "engine/ui/screen_capture.h"

namespace Engine {

CanvasRenderer::CanvasRenderer(World& world, Renderer& renderer)
    : checkDrawList(CanvasDrawCache::CheckingAskedFor()),
      _world(world),
      _renderer(renderer),
      _viewport(renderer.OutputSize()) {}

const DrawList& CanvasRenderer::BuildDrawList() {
    if (_cache.Stale())
        _cache.Build(_world, _viewport);
    if (checkDrawList)
        _cache.CheckAgainstFullCollection(_world, _viewport);
    return _cache.Current();
}

// Keeps one entry per command, in list order, even where nothing will show: Draw uses the same
// index here and in Moving(). The entries point into `list`, so it must outlive them unchanged.
std::vector<CanvasRenderer::Placement> CanvasRenderer::Place(const DrawList& list) const {
    std::vector<Placement> placed;
    placed.reserve(list.size());
    const RectF area = _viewport.Area();
    for (const DrawCommand& command : list) {
        RectF clip = area;
        if (command.clip) {
            const RectF own = _viewport.ToOutput(*command.clip);
            const float x0 = std::max(area.x, own.x), y0 = std::max(area.y, own.y);
            const float x1 = std::min(area.x + area.w, own.x + own.w);
            const float y1 = std::min(area.y + area.h, own.y + own.h);
            // With an area from x 100 to 900, a clip from 850 to 1000 gives x0 850 and x1 900, so
            // a width of 50; a clip starting at 950 puts x0 beyond x1 and becomes the empty
            // rectangle.
            clip = x1 <= x0 || y1 <= y0 ? RectF{} : RectF{x0, y0, x1 - x0, y1 - y0};
        }
        const RectF dest = _viewport.ToOutput(command.dest);
        placed.push_back({&command, dest, clip, FootprintOf(dest, clip)});
    }
    return placed;
}

void CanvasRenderer::DrawPlaced(const Placement& placement) {
    if (placement.clip.IsEmpty())
        return;
    _renderer.SetClip(placement.clip);
    const DrawCommand& command = *placement.command;
    if (command.texture) {
        _renderer.Draw(*command.texture, command.source, placement.dest, command.tint);
    } else {
        _renderer.Fill(placement.dest, command.tint);
    }
}

bool CanvasRenderer::HasLayer() {
    const SizeI output = _viewport.Output();
    if (_layer && _layer->Size() == output)
        return true;
    // One failed attempt sets _layersUnavailable for good, so later frames draw directly instead
    // of asking for a layer again.
    _layer = _layersUnavailable ? nullptr : _renderer.CreateLayer(output);
    _layersUnavailable = _layer == nullptr;
    return _layer != nullptr;
}

void CanvasRenderer::Draw(const DrawList& list, bool sameOutput) {
    const std::vector<Placement> placed = Place(list);
    std::vector<Footprint> footprints;
    footprints.reserve(placed.size());
    for (const Placement& placement : placed)
        footprints.push_back(placement.footprint);
    // Commands draw only within the canvas: the letterbox is cleared, not copied.
    const SizeI output = _viewport.Output();
    const Footprint copied = FootprintOf(
        _viewport.Area(), {0, 0, static_cast<float>(output.w), static_cast<float>(output.h)});
    StillLayer::Step step = _still.Plan(list, _presented, footprints, copied, sameOutput);
    if (step == StillLayer::Step::Rebuild) {
        if (HasLayer() && _renderer.SetTarget(_layer.get())) {
            _renderer.Clear(clearColor);
            for (size_t i = 0; i < placed.size(); ++i) {
                if (!_still.Moving()[i])
                    DrawPlaced(placed[i]);
            }
            _renderer.SetClip(std::nullopt);
            if (!_renderer.SetTarget(nullptr))
                step = StillLayer::Step::DrawAll;
        } else {
            step = StillLayer::Step::DrawAll;
        }
    }
    if (step == StillLayer::Step::DrawAll) {
        // Until something stays still beside what moves, the layer's pixels are given back.
        _layer.reset();
        // The plan must forget the dropped layer too: a step that is neither Rebuild nor DrawAll
        // draws *_layer below without checking it.
        _still.Forget();
        _renderer.Clear(clearColor);
    } else {
        // A copy of 800 by 500 in an output of 1000 by 500 leaves 100000 pixels uncovered, so
        // those need clearing; a copy that fills the output does not.
        if (copied.Pixels() < int64_t{output.w} * output.h)
            _renderer.Clear(clearColor);
        const RectF rect{static_cast<float>(copied.x0), static_cast<float>(copied.y0),
                         static_cast<float>(copied.x1 - copied.x0),
                         static_cast<float>(copied.y1 - copied.y0)};
        _renderer.SetClip(std::nullopt);
        _renderer.Draw(*_layer, rect, rect, Color{1, 1, 1, 1});
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        if (step == StillLayer::Step::DrawAll || _still.Moving()[i])
            DrawPlaced(placed[i]);
    }
    _renderer.SetClip(std::nullopt);
}

bool CanvasRenderer::RenderFrame() {
    ++_frames;
    const SizeI output = _renderer.OutputSize();
    if (!(output == _viewport.Output())) {
        _viewport = CanvasViewport(output);
        _cache.Clear();
        _invalid = true;
    }
    // Asked before the build, which brings the cache up to date and would hide the change.
    const bool changed = _cache.Stale();
    const DrawList& list = BuildDrawList();
    const bool capturing = ScreenCapture::HasPending();
    if (!_invalid && !capturing && (!changed || list == _presented))
        return false;
    Draw(list, !_invalid);
    for (auto& request : ScreenCapture::TakePending()) {
        const bool written = _renderer.CaptureToPng(request.file);
        if (request.done)
            request.done(written);
    }
    _renderer.Present();
    ++_presents;
    _presented = list;
    _invalid = false;
    return true;
}

// Counts as neither a frame nor a present, and leaves _invalid as it was, so a redraw already
// asked for still happens.
bool CanvasRenderer::CaptureNow(const std::filesystem::path& file) {
    _viewport = CanvasViewport(_renderer.OutputSize());
    _cache.Clear();
    const DrawList& list = BuildDrawList();
    Draw(list, false);
    const bool written = _renderer.CaptureToPng(file);
    _renderer.Present();
    _presented = list;
    return written;
}

}  // namespace Engine
