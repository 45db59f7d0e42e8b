#pragma once
// The layout viewer's command line.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/geometry.h"

namespace Kiln::LayoutViewer {

struct Options {
    std::string layout;  // resource path, "Prefabs/Main/HomeController"
    std::filesystem::path assets;
    // Mounted over the assets, so an edited layout shows without a rebuild.
    std::filesystem::path layouts;
    std::filesystem::path save;  // a game document as stored under "gameData"; empty for none
    std::vector<std::pair<std::string, std::string>> parameters;
    Engine::SizeI windowSize{375, 667};
    std::filesystem::path screenshot;  // offscreen, no display: draw once, write, exit
    double seconds = 0;                // a window closes by itself after this long; 0 never
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

// `assets` and `layouts` are the defaults of --assets and --layouts.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments,
                             std::filesystem::path assets, std::filesystem::path layouts);
std::string UsageText();

}  // namespace Kiln::LayoutViewer
