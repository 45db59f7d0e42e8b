// A picture of one colour is drawn as a fill of its tinted colour: every pixel must be what the
// software renderer's blended copy of a picture gives, tinted, translucent, stretched or clipped.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backends/sdl/offscreen.h"
#include "support/temp_dir.h"

namespace {

using Pixels = std::vector<std::array<Uint8, 4>>;
constexpr Engine::SizeI kOutput{16, 12};

// A folder of this process's own: several test processes run at once.
std::filesystem::path Scratch(const std::string& name) {
    static const Testing::TempDir folder;
    return folder.Path() / name;
}

// A PNG of `width` x 4 pixels of `colour`, the last column `other` when `width` is 5.
std::string PictureBytes(SDL_Color colour, SDL_Color other, int width) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = x == 4 ? other : colour;
            auto* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            pixel[0] = c.r, pixel[1] = c.g, pixel[2] = c.b, pixel[3] = c.a;
        }
    }
    const auto file = Scratch("picture.png");
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(file);
    return bytes;
}

Pixels Read(Engine::Renderer& renderer) {
    const auto file = Scratch("capture.png");
    Pixels pixels;
    if (!renderer.CaptureToPng(file))
        return pixels;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    std::filesystem::remove(file);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Two backgrounds side by side, then the picture's 4 x 4 colour drawn over both.
Pixels Drawn(SDL_Color colour, Engine::Color tint, bool oneColour, const Engine::RectF& dest,
             std::optional<Engine::RectF> clip) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer(kOutput);
    if (!renderer)
        return {};
    // With a fifth column of another colour the picture is no longer of one colour, and its
    // first four columns are drawn as a copy.
    const SDL_Color other{1, 2, 3, 4};
    const auto texture =
        renderer->LoadTexture(PictureBytes(colour, other, oneColour ? 4 : 5), "picture");
    if (!texture || texture->OneColour() != oneColour)
        return {};
    renderer->Clear({0.8f, 0.3f, 0.2f, 1});
    renderer->Fill({8, 0, 8, 12}, {0.1f, 0.7f, 0.4f, 0.5f});
    renderer->SetClip(clip);
    renderer->Draw(*texture, {0, 0, 4, 4}, dest, tint, 0);
    renderer->SetClip(std::nullopt);
    return Read(*renderer);
}

TEST(OneColourDraw, IsPixelForPixelTheBlendedCopy) {
    struct Case {
        const char* what;
        SDL_Color colour;
        Engine::Color tint;
    };
    const Case cases[] = {
        {"a dimmed backdrop", {255, 255, 255, 255}, {0, 0, 0, 0.6f}},
        {"a blinking plate", {255, 255, 255, 255}, {0.91f, 0.25f, 0.35f, 0.77f}},
        {"an opaque tint", {255, 255, 255, 255}, {0.3f, 0.5f, 0.7f, 1}},
        {"a translucent colour", {50, 150, 250, 128}, {1, 1, 1, 1}},
        {"a translucent colour tinted", {50, 150, 250, 128}, {0.5f, 1, 0.5f, 0.4f}},
        {"an opaque colour tinted", {200, 100, 30, 255}, {0.9f, 0.8f, 0.7f, 1}},
    };
    for (const Case& c : cases) {
        // Unstretched, the copy of the other picture's four columns is the reference.
        for (const Engine::RectF dest : {Engine::RectF{6, 4, 4, 4}, Engine::RectF{2, 1, 4, 4}}) {
            const Pixels fill = Drawn(c.colour, c.tint, true, dest, std::nullopt);
            ASSERT_FALSE(fill.empty()) << c.what;
            EXPECT_EQ(fill, Drawn(c.colour, c.tint, false, dest, std::nullopt)) << c.what;
        }
        // Stretched over both backgrounds and clipped: inside the clip each background gets
        // the colour the unstretched copy gave it; outside nothing changes.
        const Pixels reference =
            Drawn(c.colour, c.tint, false, Engine::RectF{6, 4, 4, 4}, std::nullopt);
        const Pixels stretched =
            Drawn(c.colour, c.tint, true, {1, 2, 14, 9}, Engine::RectF{3, 3, 10, 6});
        const Pixels untouched = Drawn(c.colour, c.tint, true, {0, 0, 0, 0}, std::nullopt);
        ASSERT_EQ(stretched.size(), reference.size()) << c.what;
        for (int y = 0; y < kOutput.h; ++y) {
            for (int x = 0; x < kOutput.w; ++x) {
                const size_t at = size_t(y * kOutput.w + x);
                const bool inside = x >= 3 && x < 13 && y >= 3 && y < 9;
                const size_t sameBackground = size_t(5 * kOutput.w + (x < 8 ? 7 : 8));
                EXPECT_EQ(stretched[at], inside ? reference[sameBackground] : untouched[at])
                    << c.what << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
