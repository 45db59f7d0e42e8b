/*
 * Turns the world's canvases into output pixels. RenderFrame gets the draw list through the cache,
 * OnPixels rounds it, and Draw paints it whole or only where it differs from _presented, copying
 * still content from a kept layer when there is one. _presented and _presentedFootprints describe
 * the last drawing and are what the next one is compared with. _invalid means the output can no
 * longer be relied on, which forces a full drawing.
 */
#include "engine/ui/canvas_renderer.h"
#include <algorithm>
#include <cmath>

#include "engine/render/whole_pixels.h"
#include "engine/time/clock.h"
#include "engine/ui/changed_area.h"
#include "engine/ui/screen_capture.h"

namespace Engine {

CanvasRenderer::CanvasRenderer(World& world, Renderer& renderer)
    : checkDrawList(CanvasDrawCache::CheckingAskedFor()),
      _world(world),
      _renderer(renderer),
      _viewport(renderer.OutputSize()) {}

// The check runs after the build, so it judges the very list about to be drawn. The result refers
// to the cache's own list and changes with the next build.
const DrawList& CanvasRenderer::BuildDrawList() {
    if (_cache.Stale())
        _cache.Build(_world, _viewport);
    if (checkDrawList)
        _cache.CheckAgainstFullCollection(_world, _viewport);
    return _cache.Current();
}

DrawList CanvasRenderer::OnPixels(const DrawList& list) const {
    DrawList placed;
    placed.reserve(list.size());
    const RectF area = _viewport.Area();
    for (const DrawCommand& command : list) {
        DrawCommand& on = placed.emplace_back(command);
        if (command.texture)
            on.source = RoundedSource(command.source);
        on.dest = OnWholePixels(_viewport.ToOutput(command.dest),
                                command.texture ? std::optional(on.source) : std::nullopt);
        on.tint = AsSent(command.tint);
        RectF clip = area;
        if (command.clip)
            clip = _viewport.ToOutput(*command.clip);
        // The clip is cut to the canvas and widened to whole pixels, as the renderer's is.
        const float x0 = std::max(area.x, clip.x), y0 = std::max(area.y, clip.y);
        const float x1 = std::min(area.x + area.w, clip.x + clip.w);
        const float y1 = std::min(area.y + area.h, clip.y + clip.h);
        // Floor and ceil widen the clip: 10.3 to 20.2 becomes 10 to 21, a width of 11. A clip with
        // no overlap becomes an empty rectangle rather than none, because none would mean
        // unclipped and Place reads every clip.
        on.clip = x1 <= x0 || y1 <= y0
                      ? RectF{}
                      : RectF{std::floor(x0), std::floor(y0), std::ceil(x1) - std::floor(x0),
                              std::ceil(y1) - std::floor(y0)};
    }
    return placed;
}

// Takes a list from OnPixels, where each command has its clip set. The placements point into that
// list, so it must outlive them and not be resized meanwhile.
std::vector<CanvasRenderer::Placement> CanvasRenderer::Place(const DrawList& list) const {
    std::vector<Placement> placed;
    placed.reserve(list.size());
    for (const DrawCommand& command : list)
        placed.push_back(
            {&command, command.dest, *command.clip, FootprintOf(command.dest, *command.clip)});
    return placed;
}

// Leaves its clip set on the renderer, so callers lift it once their loop is done. An empty clip
// returns before anything reaches the renderer.
void CanvasRenderer::DrawPlaced(const Placement& placement, std::optional<Footprint> within) {
    RectF clip = placement.clip;
    if (within) {
        const float x0 = std::max(clip.x, static_cast<float>(within->x0));
        const float y0 = std::max(clip.y, static_cast<float>(within->y0));
        const float x1 = std::min(clip.x + clip.w, static_cast<float>(within->x1));
        const float y1 = std::min(clip.y + clip.h, static_cast<float>(within->y1));
        clip = x1 <= x0 || y1 <= y0 ? RectF{} : RectF{x0, y0, x1 - x0, y1 - y0};
    }
    if (clip.IsEmpty())
        return;
    _renderer.SetClip(clip);
    const DrawCommand& command = *placement.command;
    if (command.texture) {
        _renderer.Draw(*command.texture, command.source, placement.dest, command.tint);
    } else {
        _renderer.Fill(placement.dest, command.tint);
    }
}

// Keeps the layer while its size matches the output and otherwise asks for a new one. Once
// CreateLayer has given null, _layersUnavailable stays set and no further attempt is made.
bool CanvasRenderer::HasLayer() {
    const SizeI output = _viewport.Output();
    if (_layer && _layer->Size() == output)
        return true;
    _layer = _layersUnavailable ? nullptr : _renderer.CreateLayer(output);
    _layersUnavailable = _layer == nullptr;
    return _layer != nullptr;
}

// Paints the commands that the plan does not count as moving into the layer, then points the
// renderer back at the output. On false, Draw goes on without a layer.
bool CanvasRenderer::RebuildLayer(const std::vector<Placement>& placed) {
    if (!HasLayer() || !_renderer.SetTarget(_layer.get()))
        return false;
    // The layer carries the background too, so that copying it can take the place of clearing.
    _renderer.Clear(clearColor);
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!_still.Moving()[i])
            DrawPlaced(placed[i]);
    }
    _renderer.SetClip(std::nullopt);
    return _renderer.SetTarget(nullptr);
}

// Works in two passes: first the background or the layer is restored in every changed rectangle,
// then commands are drawn over it in list order. Merging the passes would let a later rectangle's
// background cover commands already drawn. The rectangles returned are used both for presenting
// and for counting pixels.
std::vector<RectF> CanvasRenderer::DrawChangedArea(const DrawList& list,
                                                   const std::vector<Placement>& placed,
                                                   const std::vector<Footprint>& footprints,
                                                   bool layered) {
    // Over a layer only the moving commands are drawn again; without one every command is.
    const std::vector<bool> overLayer =
        layered ? _still.Moving() : std::vector<bool>(list.size(), true);
    const ChangedArea area =
        FindChangedArea(list, _presented, footprints, _presentedFootprints, overLayer);
    std::vector<RectF> rects;
    for (const Footprint& changed : area.rects) {
        const RectF rect{static_cast<float>(changed.x0), static_cast<float>(changed.y0),
                         static_cast<float>(changed.x1 - changed.x0),
                         static_cast<float>(changed.y1 - changed.y0)};
        rects.push_back(rect);
        _renderer.SetClip(rect);
        if (layered)
            _renderer.Draw(*_layer, rect, rect, Color{1, 1, 1, 1});
        else
            _renderer.Fill(rect, clearColor);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        if (area.drawn[i]) {
            DrawPlaced(placed[i]);
        } else if (area.cut[i]) {
            // A cut command is drawn once for each changed rectangle it overlaps, limited to that
            // rectangle, so pixels outside stay untouched.
            for (const Footprint& changed : area.rects) {
                if (changed.Overlaps(placed[i].footprint))
                    DrawPlaced(placed[i], changed);
            }
        }
    }
    _renderer.SetClip(std::nullopt);
    return rects;
}

// Plans against _presented and the old footprints, so callers replace _presented only after this
// returns, and the footprints are swapped near the end.
std::optional<std::vector<RectF>> CanvasRenderer::Draw(const DrawList& list, bool sameOutput) {
    const std::vector<Placement> placed = Place(list);
    std::vector<Footprint> footprints;
    footprints.reserve(placed.size());
    for (const Placement& placement : placed)
        footprints.push_back(placement.footprint);
    // Commands draw only within the canvas: the letterbox is cleared, not copied.
    const SizeI output = _viewport.Output();
    const Footprint copied = FootprintOf(
        _viewport.Area(), {0, 0, static_cast<float>(output.w), static_cast<float>(output.h)});
    StillLayer::Step step =
        _still.Plan(Time::Current().AppTime(), list, _presented, footprints, copied, sameOutput);
    // The layer is rebuilt before anything is drawn to the output, since it switches the render
    // target; a failure falls back to drawing everything.
    if (step == StillLayer::Step::Rebuild && !RebuildLayer(placed))
        step = StillLayer::Step::DrawAll;
    const bool layered = step != StillLayer::Step::DrawAll;
    if (!layered) {
        // Until something stays still beside what moves, the layer's pixels are given back.
        _layer.reset();
        // The plan must not count on a layer that has just been released.
        _still.Forget();
    }
    std::optional<std::vector<RectF>> changed;
    // Drawing part of the output needs its old pixels still in place and lists of equal length; a
    // command added or removed takes the full path.
    if (sameOutput && _renderer.KeepsOutput() && list.size() == _presented.size()) {
        changed = DrawChangedArea(list, placed, footprints, layered);
    } else {
        // The layer is copied only over the canvas area. With an output of 1000 by 800 and a
        // canvas of 1000 by 600, 600,000 is below 800,000 and the letterbox still needs clearing;
        // when the two are equal the copy covers every pixel.
        if (!layered || copied.Pixels() < int64_t{output.w} * output.h)
            _renderer.Clear(clearColor);
        if (layered) {
            const RectF rect{static_cast<float>(copied.x0), static_cast<float>(copied.y0),
                             static_cast<float>(copied.x1 - copied.x0),
                             static_cast<float>(copied.y1 - copied.y0)};
            _renderer.SetClip(std::nullopt);
            _renderer.Draw(*_layer, rect, rect, Color{1, 1, 1, 1});
        }
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!layered || _still.Moving()[i])
                DrawPlaced(placed[i]);
        }
        _renderer.SetClip(std::nullopt);
    }
    _presentedFootprints = std::move(footprints);
    // Widened before multiplying, so a large output cannot overflow an int. For partial drawing
    // the areas are summed instead: 10 by 20 and 5 by 4 count as 220.
    int64_t pixels = int64_t{output.w} * output.h;
    if (changed) {
        pixels = 0;
        for (const RectF& rect : *changed)
            pixels += static_cast<int64_t>(rect.w) * static_cast<int64_t>(rect.h);
    }
    _lastPixelsDrawn = pixels;
    _pixelsDrawn += static_cast<uint64_t>(pixels);
    return changed;
}

// No value means the whole output changed, while an empty vector means that no rectangle did.
void CanvasRenderer::Show(const std::optional<std::vector<RectF>>& areas) {
    if (areas)
        _renderer.PresentAreas(*areas);
    else
        _renderer.Present();
    ++_presents;
}

bool CanvasRenderer::RenderFrame() {
    ++_frames;
    const SizeI output = _renderer.OutputSize();
    // A new output size moves every command, so the viewport is replaced, the kept lists are
    // dropped and a full drawing is forced.
    if (!(output == _viewport.Output())) {
        _viewport = CanvasViewport(output);
        _cache.Clear();
        _invalid = true;
    }
    const bool capturing = ScreenCapture::HasPending();
    if (drawing == Drawing::OnRequest && !capturing) {
        // The list is collected when a capture asks (or for the checking mode); the output
        // falls behind it, so the next drawing starts afresh.
        if (checkDrawList)
            BuildDrawList();
        _invalid = true;
        return false;
    }
    // Read before BuildDrawList, because building brings the cache up to date and would hide the
    // change.
    const bool changed = _cache.Stale();
    const DrawList& built = BuildDrawList();
    if (!_invalid && !capturing && !changed)
        return false;
    DrawList list = OnPixels(built);
    // The check above spares the rounding when nothing was marked; this one stops changes that
    // round to the same pixels.
    if (!_invalid && !capturing && list == _presented)
        return false;
    const auto areas = Draw(list, !_invalid);
    // Captures are written between drawing and presenting, from the frame just drawn. The callback
    // is optional and is also told of a failed write.
    for (auto& request : ScreenCapture::TakePending()) {
        const bool written = _renderer.CaptureToPng(request.file);
        if (request.done)
            request.done(written);
    }
    Show(areas);
    _presented = std::move(list);
    _invalid = false;
    return true;
}

// Renews the viewport and drops the kept lists, so everything is collected afresh, then draws the
// full output. It presents directly rather than through Show, so PresentCount does not move.
bool CanvasRenderer::CaptureNow(const std::filesystem::path& file) {
    _viewport = CanvasViewport(_renderer.OutputSize());
    _cache.Clear();
    DrawList list = OnPixels(BuildDrawList());
    Draw(list, false);
    const bool written = _renderer.CaptureToPng(file);
    _renderer.Present();
    _presented = std::move(list);
    return written;
}

bool CanvasRenderer::CaptureLatest(const std::filesystem::path& file) {
    DrawList list = OnPixels(BuildDrawList());
    // Frames skipped under OnRequest set _invalid, so they are caught here along with any change
    // in the list; otherwise the output already shows the current frame and is written as it is.
    if (_invalid || !(list == _presented)) {
        Show(Draw(list, !_invalid));
        _presented = std::move(list);
        _invalid = false;
    }
    return _renderer.CaptureToPng(file);
}

}  // namespace Engine
