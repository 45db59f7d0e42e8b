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

void CanvasRenderer::Draw(const DrawList& list) {
    _renderer.Clear(clearColor);
    const RectF area = _viewport.Area();
    for (const DrawCommand& command : list) {
        RectF clip = area;
        if (command.clip) {
            const RectF own = _viewport.ToOutput(*command.clip);
            const float x0 = std::max(area.x, own.x), y0 = std::max(area.y, own.y);
            const float x1 = std::min(area.x + area.w, own.x + own.w);
            const float y1 = std::min(area.y + area.h, own.y + own.h);
            if (x1 <= x0 || y1 <= y0)
                continue;
            clip = {x0, y0, x1 - x0, y1 - y0};
        }
        _renderer.SetClip(clip);
        const RectF dest = _viewport.ToOutput(command.dest);
        if (command.texture) {
            _renderer.Draw(*command.texture, command.source, dest, command.tint);
        } else {
            _renderer.Fill(dest, command.tint);
        }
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
    const bool changed = _cache.Stale();
    const DrawList& list = BuildDrawList();
    const bool capturing = ScreenCapture::HasPending();
    if (!_invalid && !capturing && (!changed || list == _presented))
        return false;
    Draw(list);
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

bool CanvasRenderer::CaptureNow(const std::filesystem::path& file) {
    _viewport = CanvasViewport(_renderer.OutputSize());
    _cache.Clear();
    const DrawList& list = BuildDrawList();
    Draw(list);
    const bool written = _renderer.CaptureToPng(file);
    _renderer.Present();
    _presented = list;
    return written;
}

}  // namespace Engine
