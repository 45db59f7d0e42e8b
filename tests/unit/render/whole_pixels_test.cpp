// Fills and pictures land on whole output pixels in every renderer, so the window (opengl, which
// blends between pixels) draws each edge where the headless software renderer does.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/offscreen.h"
#include "support/temp_dir.h"

namespace {

// The columns of row 0 that the fill covered, as a string of '#' and '.'.
std::string CoveredColumns(float x, float w) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({12, 1});
    if (!renderer)
        return "no renderer";
    renderer->Clear({0, 0, 0, 1});
    renderer->Fill({x, 0, w, 1}, {1, 1, 1, 1});
    const Testing::TempDir scratch;
    const auto file = scratch.Path() / "fill.png";
    if (!renderer->CaptureToPng(file))
        return "no capture";
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded)
        return "unreadable capture";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string columns;
    for (int column = 0; column < rgba->w; ++column)
        columns += static_cast<const Uint8*>(rgba->pixels)[column * 4] > 127 ? '#' : '.';
    SDL_FreeSurface(rgba);
    return columns;
}

TEST(WholePixels, EdgesGoToTheNearestPixelBoundary) {
    struct Case {
        float x, w;
        const char* covered;
    };
    // The software renderer alone cuts 2.6 to 2, and fills a column for a sliver of none.
    const Case cases[] = {
        {2.0f, 5.0f, "..#####....."}, {2.6f, 5.0f, "...#####...."}, {2.4f, 2.2f, "..###......."},
        {3.4f, 2.2f, "...###......"}, {0.2f, 0.2f, "............"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoveredColumns(c.x, c.w), c.covered) << "x " << c.x << ", w " << c.w;
}

}  // namespace
