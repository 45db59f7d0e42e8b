#include "engine/ui/canvas_renderer.h"
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/ui/draw_marks.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

namespace {

bool CheckingAskedFor() {
    const char* value = std::getenv("KILN_CHECK_DRAW_LIST");
    return value && std::string_view(value) == "1";
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* at = object.Parent(); at; at = at->Parent())
        path = at->Name() + "/" + path;
    return path;
}

std::string Describe(const DrawList& list, size_t index) {
    if (index >= list.size())
        return "none";
    const DrawCommand& c = list[index];
    return fmt::format("{} at ({}, {}, {} x {}) tint ({}, {}, {}, {})",
                       c.texture ? "picture" : "fill", c.dest.x, c.dest.y, c.dest.w, c.dest.h,
                       c.tint.r, c.tint.g, c.tint.b, c.tint.a);
}

}  // namespace

CanvasRenderer::CanvasRenderer(World& world, Renderer& renderer)
    : checkDrawList(CheckingAskedFor()),
      _world(world),
      _renderer(renderer),
      _viewport(renderer.OutputSize()) {
    DrawMarks::Install();
}

const DrawList& CanvasRenderer::BuildDrawList() {
    if (_cache.Stale())
        _cache.Build(_world, _viewport);
    if (checkDrawList)
        CheckDrawList();
    return _cache.Current();
}

DrawList CanvasRenderer::CollectEverything() {
    DrawList list;
    for (const VisibleGraphic& visible : UiScene::Collect(_world, _viewport)) {
        visible.graphic->Draw(list, visible.context);
    }
    return list;
}

void CanvasRenderer::CheckDrawList() {
    const DrawList full = CollectEverything();
    const DrawList& kept = _cache.Current();
    if (full == kept)
        return;
    size_t index = 0;
    while (index < full.size() && index < kept.size() && full[index] == kept[index])
        ++index;
    const Canvas* canvas = _cache.CanvasAt(index);
    Log::Error(fmt::format("draw list missed a change: canvas '{}', command {}: kept {}, full {}",
                           canvas ? PathOf(canvas->Owner()) : std::string("(none)"), index,
                           Describe(kept, index), Describe(full, index)));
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
