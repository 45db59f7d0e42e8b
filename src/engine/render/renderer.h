#pragma once
// The renderer behind the UI: draws textures and text into a window or an offscreen surface,
// captures what it drew. Only backends/sdl implements it; the rest of the engine sees this.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/font_metrics.h"
#include "engine/render/geometry.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace Engine {

namespace Resources {
class FileStream;
}

// A font family: the main face with a fallback for the glyphs the main face lacks.
class Font : public FontMetrics {
public:
    virtual const std::string& Name() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The drawable size in pixels (the window's, high-DPI included, or the surface's).
    virtual SizeI OutputSize() const = 0;
    virtual void Clear(Color color) = 0;
    // `source` in texture pixels, `dest` in output pixels; rotation in degrees about the centre
    // of `dest`, clockwise on screen.
    virtual void Draw(const Texture& texture, const RectF& source, const RectF& dest, Color tint,
                      float rotation = 0) = 0;
    virtual void Fill(const RectF& dest, Color color) = 0;
    // Limits drawing to a rectangle of the output; none lifts the limit.
    virtual void SetClip(const std::optional<RectF>& clip) = 0;
    // A picture of `size` to draw into and keep between frames; drawn at its own size it is
    // copied as it is, without filtering or blending. None when the renderer cannot draw into
    // textures.
    virtual std::shared_ptr<Texture> CreateLayer(SizeI size) = 0;
    // Sends the drawing into `layer` (one of CreateLayer's) or, with none, back to the output.
    virtual bool SetTarget(const Texture* layer) = 0;
    // Shows what was drawn. Counts presents for the idle benchmarks.
    virtual void Present() = 0;
    // True when the output keeps its pixels from one present to the next, so that a frame may
    // draw only what changed.
    virtual bool KeepsOutput() const = 0;
    // As Present, where only `areas` (output pixels) were drawn again: a window shows only
    // those where it can.
    virtual void PresentAreas(const std::vector<RectF>& areas) = 0;
    virtual uint64_t PresentCount() const = 0;

    // A texture of PNG (or other SDL_image) bytes; none, with an error line naming `name`, when
    // they cannot be decoded.
    virtual std::shared_ptr<Texture> LoadTexture(std::string_view bytes, std::string_view name) = 0;
    // A font of a TrueType file read on demand, with a fallback face for missing glyphs (may be
    // none).
    virtual std::shared_ptr<Font> LoadFont(
        std::string_view name, std::shared_ptr<const Resources::FileStream> main,
        std::shared_ptr<const Resources::FileStream> fallback) = 0;
    // The laid-out text as one texture, each segment in its style's colour. None for a block
    // without visible pixels.
    virtual std::shared_ptr<Texture> RenderText(Font& font, const TextBlock& block) = 0;

    // Writes what has been drawn since the last Clear (before Present) as a PNG file.
    virtual bool CaptureToPng(const std::filesystem::path& file) = 0;
    // Writes the whole picture behind a texture as a 32-bit RGBA PNG file.
    virtual bool SaveTextureToPng(const Texture& texture, const std::filesystem::path& file) = 0;
};

}  // namespace Engine
