#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backends/sdl/sdl_font.h"
#include "engine/backends/sdl/sdl_texture.h"
#include "engine/log/log.h"
#include "engine/render/utf8.h"
#include "engine/render/whole_pixels.h"

namespace Engine::Sdl {

namespace {

// Larger than any output the game draws to; textures that large fail on most renderers anyway.
constexpr float kMaxTextSide = 8192;

SDL_FRect AsSdl(const RectF& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

Uint8 Channel(float value) {
    return ColourByte(value);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// True when no pixel lets anything through; pictures in other formats than 24 or 32 bits
// (palettes, which may carry transparency) count as not opaque.
bool IsOpaque(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (SDL_HasColorKey(&surface) || format.BytesPerPixel < 3)
        return false;
    if (format.Amask == 0)
        return true;
    if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0)
        return false;
    bool opaque = true;
    for (int y = 0; opaque && y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & format.Amask) != format.Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// The colour every pixel holds, if they all hold the same (a plain white picture tinted into a
// backdrop).
std::optional<SDL_Color> OneColourOf(SDL_Surface& surface) {
    if (SDL_HasColorKey(&surface) || surface.format->BytesPerPixel != 4 || surface.w <= 0 ||
        surface.h <= 0 || SDL_LockSurface(&surface) != 0)
        return std::nullopt;
    const Uint32 first = *static_cast<const Uint32*>(surface.pixels);
    bool same = true;
    for (int y = 0; same && y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        same = std::all_of(row, row + surface.w, [first](Uint32 pixel) { return pixel == first; });
    }
    SDL_UnlockSurface(&surface);
    if (!same)
        return std::nullopt;
    SDL_Color colour;
    SDL_GetRGBA(first, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

// A one-colour picture tinted as SDL tints a copy: each channel times the tint's, over 255.
Uint8 Tinted(Uint8 channel, float tint) {
    return static_cast<Uint8>(unsigned{channel} * Channel(tint) / 255);
}

SurfacePtr AsArgb(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SurfacePtr(surface);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(surface);
    return converted;
}

// Straight-alpha "over" of a glyph run onto the text surface. SDL's own blit would leave the
// colours premultiplied on a transparent target and give the letters dark fringes.
void Compose(SDL_Surface& target, const SDL_Surface& glyphs, int left, int top, float opacity) {
    for (int y = 0; y < glyphs.h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.h)
            continue;
        // Row offsets in the pointer's own width: a tall run times its pitch can pass INT_MAX.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) +
                                                          std::ptrdiff_t{y} * glyphs.pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                              std::ptrdiff_t{ty} * target.pitch);
        const int first = std::max(0, -left);
        const int last = static_cast<int>(std::min<int64_t>(glyphs.w, int64_t{target.w} - left));
        for (int x = first; x < last; ++x) {
            const int tx = left + x;
            const Uint32 s = src[x];
            const float sa = static_cast<float>(s >> 24) / 255.0f * opacity;
            if (sa <= 0)
                continue;
            const Uint32 d = dst[tx];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            const float oa = sa + da * (1 - sa);
            auto mix = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF);
                const float dc = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa))
                       << shift;
            };
            dst[tx] =
                (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

// Draws one segment, split where its glyphs come from different faces.
void DrawSegment(SDL_Surface& target, SdlFont& font, const TextStyle& style,
                 const TextSegment& segment, float lineX, float baseline) {
    const SDL_Color color{Channel(style.color.r), Channel(style.color.g), Channel(style.color.b),
                          255};
    float x = lineX + segment.x;
    size_t begin = 0;
    while (begin < segment.text.size()) {
        TTF_Font* face = font.FaceFor(segment.text[begin], style);
        size_t end = begin + 1;
        while (end < segment.text.size() && font.FaceFor(segment.text[end], style) == face)
            ++end;
        const std::u32string_view piece(segment.text.data() + begin, end - begin);
        float width = 0;
        for (char32_t c : piece)
            width += font.Advance(c, style);
        if (face) {
            const std::string utf8 = Utf8::Encode(piece);
            if (SurfacePtr glyphs = AsArgb(TTF_RenderUTF8_Blended(face, utf8.c_str(), color))) {
                const int top = static_cast<int>(std::lround(baseline)) - TTF_FontAscent(face);
                Compose(target, *glyphs, static_cast<int>(std::lround(x)), top, style.color.a);
            }
        }
        x += width;
        begin = end;
    }
}

}  // namespace

void EnsureLibrariesStarted() {
    static const bool started = [] {
        // Decoded pictures and their conversions are the big short-lived blocks. A fixed threshold
        // keeps them mapped apart and unmapped when freed; glibc's sliding one would move them to
        // the heap after the first, where freed ones stay resident.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Error(fmt::format("cannot start SDL_ttf: {}", TTF_GetError()));
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Error(fmt::format("cannot start SDL_image: {}", IMG_GetError()));
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        return true;
    }();
    (void)started;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SDL_Window> window,
                         SDL_Surface* surface)
    : _renderer(renderer), _window(std::move(window)), _surface(surface) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The software renderer draws straight into the window's surface (or the offscreen one),
    // which keeps its pixels; a hardware renderer's back buffer is undefined after a present.
    SDL_RendererInfo info;
    _keepsOutput =
        SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

SizeI SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

void SdlRenderer::Clear(Color color) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(_renderer);
}

void SdlRenderer::Draw(const Texture& texture, const RectF& source, const RectF& dest, Color tint,
                       float rotation) {
    const auto& sdlTexture = static_cast<const SdlTexture&>(texture);
    SDL_Texture* handle = sdlTexture.Handle();
    if (!handle || dest.IsEmpty() || tint.a <= 0)
        return;
    const RectF rounded = RoundedSource(source);
    const SDL_Rect src{static_cast<int>(rounded.x), static_cast<int>(rounded.y),
                       static_cast<int>(rounded.w), static_cast<int>(rounded.h)};
    SDL_FRect dst = AsSdl(OnWholePixels(dest, rounded));
    const auto& colour = sdlTexture.Colour();
    const bool tinted = Channel(tint.r) < 255 || Channel(tint.g) < 255 || Channel(tint.b) < 255 ||
                        Channel(tint.a) < 255;
    if (colour && rotation == 0 && (tinted || colour->a == 255)) {
        // A one-colour picture is a fill of its tinted colour, pixel for pixel what the software
        // renderer's blended copy gives, without its stretch through a new picture of the drawn
        // size (an eighth of a millisecond for a plate of 4,000 pixels). A translucent one drawn
        // untinted is left to the copy, whose blend rounds differently.
        SDL_SetRenderDrawColor(_renderer, Tinted(colour->r, tint.r), Tinted(colour->g, tint.g),
                               Tinted(colour->b, tint.b), Tinted(colour->a, tint.a));
        if (static_cast<int>(dst.w) > 0 && static_cast<int>(dst.h) > 0)
            SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    // Blending an opaque picture gives the picture itself, at the price of reading what is
    // below: a software rasteriser spends most of a frame on a full-screen background that way.
    const bool covers = sdlTexture.Opaque() && Channel(tint.a) == 255;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(handle, Channel(tint.a));
    // A one-colour picture looks the same at any size, so a clipped one is drawn smaller instead:
    // the software renderer cuts the source to the clip's share, which for a picture of a few
    // pixels stretched over the screen rounds to nothing.
    if (colour && rotation == 0 && SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(_renderer, &clip);
        const float x0 = std::max(dst.x, static_cast<float>(clip.x));
        const float y0 = std::max(dst.y, static_cast<float>(clip.y));
        const float x1 = std::min(dst.x + dst.w, static_cast<float>(clip.x + clip.w));
        const float y1 = std::min(dst.y + dst.h, static_cast<float>(clip.y + clip.h));
        dst = {x0, y0, x1 - x0, y1 - y0};
    }
    if (dst.w <= 0 || dst.h <= 0)
        return;
    SDL_RenderCopyExF(_renderer, handle, &src, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::Fill(const RectF& dest, Color color) {
    if (dest.IsEmpty() || color.a <= 0)
        return;
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect rect = AsSdl(OnWholePixels(dest, std::nullopt));
    // Less than half a pixel covers none; the software renderer would still fill one.
    if (rect.w <= 0 || rect.h <= 0)
        return;
    SDL_RenderFillRectF(_renderer, &rect);
}

void SdlRenderer::SetClip(const std::optional<RectF>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const int x = static_cast<int>(std::floor(clip->x));
    const int y = static_cast<int>(std::floor(clip->y));
    const SDL_Rect rect{x, y, std::max(0, static_cast<int>(std::ceil(clip->x + clip->w)) - x),
                        std::max(0, static_cast<int>(std::ceil(clip->y + clip->h)) - y)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

std::shared_ptr<Texture> SdlRenderer::CreateLayer(SizeI size) {
    if (!SDL_RenderTargetSupported(_renderer))
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (!texture) {
        Log::Error(fmt::format("cannot make a layer of {}x{}: {}", size.w, size.h, SDL_GetError()));
        return nullptr;
    }
    // Copied 1:1 over the whole output: every pixel replaces the one below, as it is.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return std::make_shared<SdlTexture>(texture, size, std::string(), true);
}

bool SdlRenderer::SetTarget(const Texture* layer) {
    SDL_Texture* target = layer ? static_cast<const SdlTexture*>(layer)->Handle() : nullptr;
    if (SDL_SetRenderTarget(_renderer, target) != 0) {
        Log::Error(fmt::format("cannot draw into a layer: {}", SDL_GetError()));
        return false;
    }
    return true;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
    ++_presents;
}

void SdlRenderer::PresentAreas(const std::vector<RectF>& areas) {
    if (!_keepsOutput || !_window) {
        Present();
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const RectF& area : areas) {
        rects.push_back({static_cast<int>(area.x), static_cast<int>(area.y),
                         static_cast<int>(area.w), static_cast<int>(area.h)});
    }
    // What SDL_RenderPresent does for this renderer, for the changed rectangles only.
    SDL_RenderFlush(_renderer);
    if (!rects.empty() && SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(),
                                                       static_cast<int>(rects.size())) != 0) {
        Log::Error(fmt::format("cannot show the window's changed area: {}", SDL_GetError()));
    }
    ++_presents;
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(std::string_view bytes, std::string_view name) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_Load_RW(source, 1));
    // Converted here, the decoded copy freed before the upload: SDL's own conversion would keep
    // both beside the texture (11 MB at once for a full-screen picture without alpha).
    if (surface && surface->format->BytesPerPixel != 4)
        surface = AsArgb(surface.release());
    if (!surface) {
        Log::Error(fmt::format("cannot decode picture {}: {}", name, IMG_GetError()));
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface.get());
    if (!texture) {
        Log::Error(fmt::format("cannot make a texture of {}: {}", name, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, SizeI{surface->w, surface->h}, std::string(bytes),
                                        IsOpaque(*surface), OneColourOf(*surface));
}

std::shared_ptr<Font> SdlRenderer::LoadFont(std::string_view name,
                                            std::shared_ptr<const Resources::FileStream> main,
                                            std::shared_ptr<const Resources::FileStream> fallback) {
    EnsureLibrariesStarted();
    return std::make_shared<SdlFont>(std::string(name), std::move(main), std::move(fallback));
}

std::shared_ptr<Texture> SdlRenderer::RenderText(Font& font, const TextBlock& block) {
    if (!(block.width > 0 && block.height > 0))
        return nullptr;
    // The layout keeps to what a label shows; this only guards the size arithmetic.
    const int w = static_cast<int>(std::min(std::ceil(block.width) + 2, kMaxTextSide));
    const int h = static_cast<int>(std::min(std::ceil(block.height) + 2, kMaxTextSide));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target)
        return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    auto& sdlFont = static_cast<SdlFont&>(font);
    for (const TextLine& line : block.lines) {
        for (const TextSegment& segment : line.segments) {
            DrawSegment(*target, sdlFont, block.styles[segment.style], segment, line.x,
                        line.y + line.ascent);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, target.get());
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, SizeI{w, h}, std::string());
}

bool SdlRenderer::CaptureToPng(const std::filesystem::path& file) {
    const SizeI size = OutputSize();
    SurfacePtr pixels(
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                        pixels->pitch) != 0) {
        Log::Error(fmt::format("cannot read the screen for {}: {}", file.string(), SDL_GetError()));
        return false;
    }
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        Log::Error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
        return false;
    }
    return true;
}

bool SdlRenderer::SaveTextureToPng(const Texture& texture, const std::filesystem::path& file) {
    const std::string& bytes = static_cast<const SdlTexture&>(texture).SourceBytes();
    SurfacePtr decoded;
    if (!bytes.empty()) {
        decoded.reset(
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    }
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr);
    if (!rgba) {
        Log::Error(fmt::format("no picture to write to {}", file.string()));
        return false;
    }
    if (IMG_SavePNG(rgba.get(), file.string().c_str()) != 0) {
        Log::Error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
        return false;
    }
    return true;
}

}  // namespace Engine::Sdl
