#pragma once
// The renderer on an SDL_Renderer: a window's hardware renderer or the software renderer of an
// offscreen surface. It keeps the window (or surface) alive as long as it lives itself.

#include <SDL.h>

#include <memory>

#include "engine/render/renderer.h"

namespace Engine::Sdl {

class SdlRenderer final : public Renderer {
public:
    // Takes ownership of `renderer` and of `surface` (may be null); `window` may be null.
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SDL_Window> window, SDL_Surface* surface);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SizeI OutputSize() const override;
    void Clear(Color color) override;
    void Draw(const Texture& texture, const RectF& source, const RectF& dest, Color tint,
              float rotation) override;
    void Fill(const RectF& dest, Color color) override;
    void SetClip(const std::optional<RectF>& clip) override;
    std::shared_ptr<Texture> CreateLayer(SizeI size) override;
    bool SetTarget(const Texture* layer) override;
    void Present() override;
    bool KeepsOutput() const override { return _keepsOutput; }
    void PresentAreas(const std::vector<RectF>& areas) override;
    uint64_t PresentCount() const override { return _presents; }

    std::shared_ptr<Texture> LoadTexture(std::string_view bytes, std::string_view name) override;
    std::shared_ptr<Font> LoadFont(std::string_view name,
                                   std::shared_ptr<const Resources::FileStream> main,
                                   std::shared_ptr<const Resources::FileStream> fallback) override;
    std::shared_ptr<Texture> RenderText(Font& font, const TextBlock& block) override;

    bool CaptureToPng(const std::filesystem::path& file) override;
    bool SaveTextureToPng(const Texture& texture, const std::filesystem::path& file) override;

    SDL_Renderer* Handle() const { return _renderer; }
    SDL_Window* Window() const { return _window.get(); }

private:
    SDL_Renderer* _renderer;
    std::shared_ptr<SDL_Window> _window;
    SDL_Surface* _surface;
    uint64_t _presents = 0;
    bool _keepsOutput = false;
};

// SDL_image and SDL_ttf, started once per process.
void EnsureLibrariesStarted();

}  // namespace Engine::Sdl
