#pragma once
// The `kiln` command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace Kiln::App {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    bool headless = false;
    std::optional<std::filesystem::path> script;
    // Days the autoplayer plays (docs/scripting.md).
    std::optional<int> autoplayDays;
    // The day the autoplayer goes on from, in a game already in progress (1: a new game).
    std::optional<int> autoplayFrom;
    // Where the autoplayer writes the steps it played, as a script.
    std::optional<std::filesystem::path> autoplayTrace;
    std::optional<uint32_t> seed;
    std::optional<Engine::DateTime> clock;
    std::optional<std::filesystem::path> screenshotDir;
    // The headless frame's size in pixels: the canvas is fitted into it as into a window.
    int screenWidth = 750;
    int screenHeight = 1334;
    struct Size {
        int w = 0;
        int h = 0;
    };
    // The window's size for this run, over the remembered one.
    std::optional<Size> windowSize;
    // Headless runs with the real mixer, written to this file instead of the silent device.
    std::optional<std::filesystem::path> soundFile;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace Kiln::App
